// A real message box: its caption and text arrive whole, and the button chosen
// comes back as the answer.
#include "platform/native.h"
#include "platform/win32/wide.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

using namespace copperkin::platform;
using copperkin::platform::win32::toUtf8;
using copperkin::platform::win32::toWide;

TEST(MessageBoxes, ShowsTheTextsAndReturnsTheButtonChosen)
{
    const std::string title = "Copperkin \xE2\x9C\x93";
    const std::string prompt = "Gr\xC3\xBC\xC3\x9F"
                               "e - proceed?";
    std::wstring shownText;
    // The box is modal, so a second thread finds it, reads it and answers No.
    std::thread user([&] {
        HWND box = nullptr;
        for (int i = 0; i < 600 && !box; ++i, Sleep(50)) box = FindWindowW(L"#32770", toWide(title).c_str());
        if (!box) return;
        wchar_t text[256] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 256); // the box's text control
        shownText = text;
        PostMessageW(box, WM_COMMAND, IDNO, 0);
    });
    Services native;
    installNativeServices(native);
    const int answer = native.messageBoxes->show(prompt, MsgStyle::YesNoExclamation, title);
    user.join();
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_EQ(toUtf8(shownText), prompt);
}
