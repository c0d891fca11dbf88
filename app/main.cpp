#include "converter/Unit1.h"
#include "vcl/Application.h"
#include "vcl/EntryPoint.h"

// Entry point: start the application object, create the window, run until it closes. Errors that
// escape are shown once; the exit code is 0 whatever happened.
VCL_ENTRY_POINT {
    try {
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm<TForm1>(&Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        try {
            throw Exception(u"");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
