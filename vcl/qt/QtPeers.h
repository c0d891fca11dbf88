#pragma once

#include "vcl/backend/Peers.h"

#include <memory>

class QAccessibleInterface;
class QObject;
class QString;

// The Qt backend's peers, one file each.
std::unique_ptr<LabelPeer> CreateQtLabel(PeerEvents& events);
std::unique_ptr<EditPeer> CreateQtEdit(PeerEvents& events);
std::unique_ptr<ButtonPeer> CreateQtButton(PeerEvents& events);
std::unique_ptr<FormPeer> CreateQtForm(PeerEvents& events);
ApplicationPeer& QtApplication();
LocalePeer& QtLocale();
MessageBoxPeer& QtMessageBoxes();
ResourcesPeer& QtResources();

// A form is a window to a screen reader, announced by its title, not an anonymous pane.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);
