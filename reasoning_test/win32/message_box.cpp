// MessageBoxA: a QMessageBox with the platform's buttons, icon and default, shown while
// the owner is disabled and the modal loop keeps delivering messages (timer ticks too).

#include "win32/message_box.h"

#include "win32/appearance.h"
#include "win32/focus.h"
#include "win32/icons.h"
#include "win32/message_loop.h"
#include "win32/text_codec.h"
#include "win32/user32.h"
#include "win32/waiting.h"
#include "win32/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <utility>
#include <vector>

namespace win32 {

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<BoxButton> buttonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<QMessageBox*>& openBoxes()
{
    static std::vector<QMessageBox*> boxes;
    return boxes;
}

class MessageBoxWait : public OpenBox {
public:
    MessageBoxWait(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
        : m_owner(owner), m_text(ansiView(text)), m_caption(caption ? caption : "Error"), m_type(type),
          m_buttons(buttonsFor(type))
    {
        wearSystemLook(m_box, messageFont());
        m_box.setIcon(iconFor(type));
        m_box.setText(fromAnsi(m_text));
        setTitle(&m_box, m_caption);
        // A message box has no icon of its own in its title bar.
        m_box.setWindowIcon(titleIconOf(nullptr));
        for (const BoxButton& button : m_buttons)
            m_box.addButton(button.button);
        m_box.setDefaultButton(m_buttons[defaultIndex()].button);
        // Modal to its owner as a dialog is: the owner's menu bar and keys are Qt's, so
        // Qt's window modality keeps them from the user while the box is open.
        m_box.setWindowModality(Qt::WindowModal);
        QObject::connect(&m_box, &QMessageBox::finished, &m_box, [this] { m_finished = true; });
    }

    int run()
    {
        if (const Window* owner = findWindow(m_owner); owner && owner->surface) {
            m_box.winId();
            if (m_box.windowHandle() && owner->surface->windowHandle())
                m_box.windowHandle()->setTransientParent(owner->surface->windowHandle());
        }
        openBoxes().push_back(&m_box);
        m_box.show();
        centreOnScreen();
        m_box.activateWindow();
        BoxWait wait;
        runModalLoop([this] { return m_finished; }, [](MSG& msg) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }, [&] { return modalLoopIdle(*this, wait); });
        std::erase(openBoxes(), &m_box);
        m_box.hide();
        return result();
    }

    Box view() const override
    {
        Box box{BoxKind::MessageBox, nullptr, m_owner, m_caption, m_text, m_type & MB_ICONMASK,
                m_type & MB_TYPEMASK, m_buttons[defaultIndex()].result, {}, {}};
        for (const BoxButton& button : m_buttons)
            box.buttonTexts.push_back(toAnsi(m_box.button(button.button)->text().remove(QLatin1Char('&'))));
        return box;
    }

    void forceClose() override
    {
        m_forced = true;
        m_finished = true;
    }

    void closeBox() override { m_box.close(); }

    QWidget* button(int id) const override
    {
        for (const BoxButton& button : m_buttons)
            if (button.result == id)
                return m_box.button(button.button);
        return nullptr;
    }

private:
    // The platform centres a message box in the work area of its owner's screen. Qt
    // centres it over the active window, and fixes its size only as it is shown, so the
    // box is placed once it is shown.
    void centreOnScreen()
    {
        const Window* owner = findWindow(m_owner);
        QScreen* screen = owner && owner->surface ? owner->surface->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return;
        QRect box(QPoint(), m_box.size());
        box.moveCenter(screen->availableGeometry().center());
        m_box.move(box.topLeft());
    }

    std::size_t defaultIndex() const
    {
        const std::size_t index = (m_type & MB_DEFMASK) >> 8;
        return index < m_buttons.size() ? index : 0;
    }

    int result() const
    {
        QAbstractButton* clicked = m_box.clickedButton();
        for (const BoxButton& button : m_buttons)
            if (!m_forced && clicked && m_box.button(button.button) == clicked)
                return button.result;
        // Ended without a button (the loop quit, or no one answered): as by Esc.
        const bool cancellable = std::any_of(m_buttons.begin(), m_buttons.end(),
                                             [](const BoxButton& button) { return button.result == IDCANCEL; });
        return cancellable ? IDCANCEL : m_buttons.front().result;
    }

    HWND m_owner;
    std::string m_text;
    std::string m_caption;
    UINT m_type;
    std::vector<BoxButton> m_buttons;
    QMessageBox m_box;
    bool m_finished = false;
    bool m_forced = false;
};

} // namespace

QWidget* openMessageBox() { return openBoxes().empty() ? nullptr : openBoxes().back(); }

} // namespace win32

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    using namespace win32;
    const HWND topOwner = topLevelOf(owner);
    const HWND focus = GetFocus();
    const bool ownerWasDisabled = topOwner && EnableWindow(topOwner, FALSE);
    int result = 0;
    {
        MessageBoxWait box(topOwner, text, caption, type);
        result = box.run();
    }
    if (topOwner && !ownerWasDisabled)
        EnableWindow(topOwner, TRUE);
    returnFromModal(topOwner, focus);
    return result;
}
