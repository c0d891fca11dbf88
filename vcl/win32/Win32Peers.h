#pragma once

#include "vcl/backend/Peers.h"

#include <memory>

// The Win32 backend's peers, one file each.
std::unique_ptr<LabelPeer> CreateWin32Label(PeerEvents& events);
std::unique_ptr<EditPeer> CreateWin32Edit(PeerEvents& events);
std::unique_ptr<ButtonPeer> CreateWin32Button(PeerEvents& events);
std::unique_ptr<FormPeer> CreateWin32Form(PeerEvents& events);
ApplicationPeer& Win32Application();
LocalePeer& Win32Locale();
MessageBoxPeer& Win32MessageBoxes();
ResourcesPeer& Win32Resources();
