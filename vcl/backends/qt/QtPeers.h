#pragma once

#include "vcl/contract/Peers.h"

#include <memory>

// The peers of this backend, one file each; QtBackend.cpp hands them out.
std::unique_ptr<LabelPeer> MakeQtLabel();
std::unique_ptr<EditPeer> MakeQtEdit(PeerEvents& events);
std::unique_ptr<ButtonPeer> MakeQtButton(PeerEvents& events);
std::unique_ptr<FormPeer> MakeQtForm(PeerEvents& events);
ApplicationPeer& QtApplicationPeer();
LocalePeer& QtLocale();
MessageBoxPeer& QtMessageBoxes();
ResourcesPeer& QtResources();
