#pragma once

#include "vcl/contract/Peers.h"

#include <memory>

// The peers of this backend, one file each; Win32Backend.cpp hands them out.
std::unique_ptr<LabelPeer> MakeWin32Label();
std::unique_ptr<EditPeer> MakeWin32Edit(PeerEvents& events);
std::unique_ptr<ButtonPeer> MakeWin32Button(PeerEvents& events);
std::unique_ptr<FormPeer> MakeWin32Form(PeerEvents& events);
ApplicationPeer& Win32ApplicationPeer();
LocalePeer& Win32Locale();
MessageBoxPeer& Win32MessageBoxes();
ResourcesPeer& Win32Resources();
