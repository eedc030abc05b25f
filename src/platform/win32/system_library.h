#pragma once
// Functions of the Windows libraries that the system does not pin to System32 (winmm,
// uxtheme): the loader would look for them beside the program first, so the program
// links none of them and loads each from System32 itself.
#include <windows.h>

#include <type_traits>

namespace copperkin::platform::win32 {

// The function, or null when the library or the function is missing.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name)
{
    static_assert(std::is_pointer_v<Function>);
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through void(*)(), the one function type a cast between function types may pass.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace copperkin::platform::win32
