// The window tests share one application object, as the program does.
#include "vcl/Application.h"

#include <gtest/gtest.h>

#include <QByteArray>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Real widgets without a display: the window tests run anywhere.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    Application->Initialize();
    return RUN_ALL_TESTS();
}
