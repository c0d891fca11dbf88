#pragma once

#include <windows.h>

#include <string>

// The base of every window this backend makes. The window's user data points to its object; its
// procedure is noexcept and catches at the boundary, so that nothing thrown crosses the system's
// message dispatch. The object owns its window and destroys it when it goes.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return hwnd_; }
    // The object behind one of this backend's windows (nullptr for any other window).
    static Window* FromHandle(HWND hwnd);

    // Lays the window out, and its font, again for dpi.
    virtual void ApplyDpi(int dpi) = 0;
    // A notification (WM_COMMAND) its parent received about it.
    virtual void Notified(WORD /*code*/) {}
    // Whether Enter presses it while it has the focus, as a dialog's default button.
    virtual bool PressedByEnter() const { return false; }

protected:
    Window() = default;
    // A child window of one of the system's classes (EDIT, BUTTON, STATIC) on parent, at its
    // place, with its text and the dialog manager's id, subclassed so that its messages reach
    // HandleMessage: its procedure is ours, which passes on to the class's own.
    void CreateControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent,
                       const RECT& place, const std::wstring& text, int id);
    // A top-level window of a class registered with Window::Procedure.
    void CreateTopLevel(const wchar_t* windowClass, DWORD style, DWORD extendedStyle);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // What the system does with a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const noexcept;

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

private:
    static LRESULT CALLBACK subclassProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) noexcept;
    static LRESULT dispatch(Window* window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void attach(HWND hwnd);

    HWND hwnd_ = nullptr;
    WNDPROC classProcedure_ = nullptr; // of a subclassed control: its class's own procedure
};

// A hidden window that holds controls until they get their real parent, and owns windows that
// have no taskbar button of their own.
HWND ParkingWindow();
