#pragma once

#include "vcl/contract/TabletOptions.h"

#include <windows.h>

// Hands a window's pen and touch options to the tablet service.
void ApplyTabletOptions(HWND hwnd, const TTabletOptions& options);
