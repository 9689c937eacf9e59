#pragma once

// A main window for the shell's window tests: its own settings file in a scratch folder, recorded
// boxes, a terrain library that does not exist, and the offscreen platform.

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/prompts.h"
#include "viewer/shell/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tarnbrook::testing {

inline void ensureApplication() {
    if (qApp)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "view_shell_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may already be gone when a static one would be.
    new QApplication(argc, argv);
}

struct FrameHarness {
    FrameHarness()
        : settings(QString::fromStdString(folder.path() + "/Tarnbrook.ini"), QSettings::IniFormat) {
        ensureApplication();
    }

    CMainFrame& open() {
        frame = std::make_unique<CMainFrame>(
            doc,
            FrameSetup{&settings, &prompts, QString::fromStdString(folder.path() + "/none/libTMFRender.so")});
        return *frame;
    }
    // Shown at a known size, so the map has a client area.
    CMainFrame& openShown() {
        open();
        frame->resize(800, 600);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return *frame;
    }
    void close() {
        frame->close();
        frame.reset();
    }

    fixture::ScratchFolder folder;
    QSettings settings;
    RecordingPrompts prompts;
    CTarnbrookDoc doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace tarnbrook::testing
