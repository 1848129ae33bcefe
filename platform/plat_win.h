// Windows-only parts of the platform layer that its own tests reach: the
// message-box call can be replaced, so that a test sees the caption, flags
// and UTF-16 text of a box without a desktop to show it on.
#pragma once
#include <string>

// Signature of the call that shows a box (MessageBoxW without its window).
typedef int (*PlatMessageBoxW)(const wchar_t* text, const wchar_t* caption, unsigned flags);

// Replaces the call; null restores MessageBoxW.  Returns the previous one.
PlatMessageBoxW plat_win_set_message_box(PlatMessageBoxW fn);

// GBK (code page 936) to UTF-16 and back, as file names and box texts
// need them.  A byte that is not GBK becomes the code page's replacement
// character; a character that GBK lacks becomes '?'.
std::wstring plat_win_wide(const char* gbk);
std::string plat_win_gbk(const wchar_t* wide);
