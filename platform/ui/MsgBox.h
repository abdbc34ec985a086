#pragma once

#include <QString>

namespace zk::ui {

// Button, icon and default-button flags of a message box, combined with |.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button the user chose.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Title used by plain boxes that name none: the application's title.
inline constexpr auto kAppTitle = "ZUV - KEL";

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

constexpr int buttonsOf(int style) {
    return style & 0x0F;
}
constexpr int iconOf(int style) {
    return style & 0xF0;
}
constexpr int defaultButtonOf(int style) {
    return (style & 0xF00) >> 8;
}

} // namespace zk::ui
