#pragma once

// A request to end the program from outside (SIGTERM, as a desktop session sends its programs when
// it ends, or SIGINT from a terminal) ends it as its exit button does: the message loop stops and
// the program ends with exit code 0. Installed once the toolkit's application object exists.
void EndOnTerminationRequest();
