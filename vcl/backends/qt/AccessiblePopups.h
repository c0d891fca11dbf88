#pragma once

// Screen readers find an open context menu among the application's windows. The toolkit leaves
// popups out of the application's children, so a menu would be announced but could not be read
// or walked while it is open.
void ShowPopupsToScreenReaders();
