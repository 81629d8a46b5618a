// The console as a person at it sees it: what is written shows whole, and
// Ctrl+Z at the start of a line ends what is typed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/platform/console_input.h"
#include "cli/platform/terminal.h"
#include "cli/platform/windows_text.h"

namespace tallywick::cli {
namespace {

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        input_ = OpenConsole(L"CONIN$");
        if (input_ == INVALID_HANDLE_VALUE) {
            // Run without a console: the test gets one of its own.
            AllocConsole();
            input_ = OpenConsole(L"CONIN$");
        }
        output_ = OpenConsole(L"CONOUT$");
        if (input_ == INVALID_HANDLE_VALUE || output_ == INVALID_HANDLE_VALUE) {
            if (std::getenv("TALLYWICK_CONSOLE_REQUIRED") != nullptr) {
                FAIL() << "no console, though one is required";
            }
            GTEST_SKIP() << "no console can be opened here: Wine gives one only to a program "
                            "started on a terminal, where these tests run once more";
        }
        FlushConsoleInputBuffer(input_);
        SetConsoleMode(input_, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    }
    void TearDown() override {
        for (const HANDLE handle : {input_, output_}) {
            if (handle != INVALID_HANDLE_VALUE) {
                CloseHandle(handle);
            }
        }
    }

    static HANDLE OpenConsole(const wchar_t* name) {
        return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    }

    // Presses the keys of the text, Enter for '\r' and Ctrl+Z for 0x1A.
    void Type(const std::wstring& keys) {
        for (const wchar_t key : keys) {
            INPUT_RECORD record{};
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.bKeyDown = TRUE;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.uChar.UnicodeChar = key;
            record.Event.KeyEvent.wVirtualKeyCode = key == L'\r'   ? VK_RETURN
                                                    : key == 0x1A ? 'Z'
                                                                  : 0;
            record.Event.KeyEvent.dwControlKeyState = key == 0x1A ? LEFT_CTRL_PRESSED : 0;
            DWORD written = 0;
            ASSERT_TRUE(WriteConsoleInputW(input_, &record, 1, &written));
        }
    }

    std::string ReadAll() {
        ConsoleInput console(input_);
        std::string typed;
        char buffer[5];  // smaller than a line: the rest waits for the next read
        while (const std::size_t read = console.Read(buffer, sizeof buffer)) {
            typed.append(buffer, read);
        }
        return typed;
    }

    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE output_ = INVALID_HANDLE_VALUE;
};

TEST_F(ConsoleTest, CtrlZAtTheStartOfALineEndsTheInput) {
    Type(L"Zo\u00EB \u03A9\r\x1A\rnot read\r");
    EXPECT_EQ(ReadAll(), "Zo\xC3\xAB \xCE\xA9\r\n");
}

TEST_F(ConsoleTest, CtrlZWithinALineIsACharacter) {
    Type(L"a\x1A" L"b\r\x1A\r");
    EXPECT_EQ(ReadAll(), "a\x1A" "b\r\n");
}

TEST_F(ConsoleTest, WhatIsWrittenShowsWholeWhateverTheCodePage) {
    CONSOLE_SCREEN_BUFFER_INFO before;
    ASSERT_TRUE(GetConsoleScreenBufferInfo(output_, &before));
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(output_), _O_WRONLY);
    std::FILE* stream = _fdopen(descriptor, "w");
    ASSERT_NE(stream, nullptr);
    output_ = INVALID_HANDLE_VALUE;  // the stream owns it now
    ASSERT_TRUE(IsConsole(stream));
    EXPECT_EQ(WriteToConsole(stream, "C:\\Users\\Zo\xC3\xAB \xE2\x80\x93 \xCE\xA9"), std::nullopt);

    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    std::wstring shown(16, L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), static_cast<DWORD>(shown.size()),
                                            before.dwCursorPosition, &read));
    EXPECT_EQ(shown.substr(0, read), L"C:\\Users\\Zo\u00EB \u2013 \u03A9");
    std::fclose(stream);
}

TEST(ConsoleWrite, AFailureGivesTheSystemsReason) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(WriteToConsole(file, "text"), SystemErrorText(ERROR_INVALID_HANDLE));
    std::fclose(file);
}

}  // namespace
}  // namespace tallywick::cli
