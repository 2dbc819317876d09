#pragma once

#include "windows/mainwindow/mainwindow.h"

// What the odometer's tests reach inside the main window: the digits it shows from (set by
// hand to show a count without a clock that gives it) and the look of a reset.
struct MainWindowProbe
{
    static CounterState &shownDigits(MainWindow &window) { return window.m_wheels->state(); }
    static void showResetLook(MainWindow &window) { window.showResetLook(); }
};
