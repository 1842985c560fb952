#include "win32/icons.h"

#include "win32/handle_table.h"
#include "win32/resources.h"
#include "win32/text_codec.h"
#include "win32/user32.h"

#include <QApplication>
#include <QStyle>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace win32 {

namespace {

struct IconObject {
    QIcon icon;
    QCursor cursor;
    QString description; // the resource's text alternative, if any
};

struct IconState {
    HandleTable<HICON, IconObject> table;
    // Loading the same icon or cursor again gives the same shared handle, as on the platform.
    std::map<std::pair<HINSTANCE, std::string>, HICON> shared;
};

IconState& icons()
{
    static IconState state;
    return state;
}

constexpr int IconSize = 32;

std::string keyOf(LPCSTR name)
{
    if (IS_INTRESOURCE(name)) {
        std::string key = "#";
        key += std::to_string(reinterpret_cast<ULONG_PTR>(name));
        return key;
    }
    return fromAnsi(name).toUpper().toStdString();
}

HICON shared(HINSTANCE instance, LPCSTR name, const std::function<std::optional<IconObject>()>& load)
{
    if (!name)
        return nullptr;
    IconState& state = icons();
    const auto key = std::make_pair(instance, keyOf(name));
    if (const auto found = state.shared.find(key); found != state.shared.end())
        return found->second;
    std::optional<IconObject> loaded = load();
    if (!loaded)
        return nullptr;
    const HICON handle = state.table.add(std::make_unique<IconObject>(std::move(*loaded)));
    state.shared.emplace(key, handle);
    return handle;
}

std::optional<QStyle::StandardPixmap> standardIcon(LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return std::nullopt;
    switch (reinterpret_cast<ULONG_PTR>(name)) {
    case 32512:
        return QStyle::SP_ComputerIcon;
    case 32513:
        return QStyle::SP_MessageBoxCritical;
    case 32514:
        return QStyle::SP_MessageBoxQuestion;
    case 32515:
        return QStyle::SP_MessageBoxWarning;
    case 32516:
        return QStyle::SP_MessageBoxInformation;
    default:
        return std::nullopt;
    }
}

std::optional<Qt::CursorShape> standardCursor(LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return std::nullopt;
    switch (reinterpret_cast<ULONG_PTR>(name)) {
    case 32512:
        return Qt::ArrowCursor;
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32516:
        return Qt::UpArrowCursor;
    case 32649:
        return Qt::PointingHandCursor;
    default:
        return std::nullopt;
    }
}

} // namespace

QIcon iconOf(HICON icon)
{
    const IconObject* found = icon ? icons().table.find(icon) : nullptr;
    return found ? found->icon : QIcon();
}

QString iconDescription(HICON icon)
{
    const IconObject* found = icon ? icons().table.find(icon) : nullptr;
    return found ? found->description : QString();
}

QIcon titleIconOf(HICON classIcon)
{
    if (classIcon)
        return iconOf(classIcon);
    // Qt gives a window without an icon of its own its application's, and the window
    // manager draws its owner's; a clear icon is what leaves the title bar without one.
    QPixmap clear(IconSize, IconSize);
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

QPixmap iconPixmap(HICON icon) { return iconOf(icon).pixmap(IconSize, IconSize); }

QCursor cursorOf(HCURSOR cursor)
{
    const IconObject* found = cursor ? icons().table.find(cursor) : nullptr;
    return found ? found->cursor : QCursor(Qt::ArrowCursor);
}

void resetIcons()
{
    icons().table.clear();
    icons().shared.clear();
}

} // namespace win32

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR iconName)
{
    using namespace win32;
    return shared(instance, iconName, [&]() -> std::optional<IconObject> {
        if (!instance) {
            const auto pixmap = standardIcon(iconName);
            if (!pixmap)
                return std::nullopt;
            return IconObject{QApplication::style()->standardIcon(*pixmap), QCursor(), QString()};
        }
        const IconResource* resource = findIconResource(instance, iconName);
        if (!resource)
            return std::nullopt;
        const QIcon icon(QString::fromUtf8(resource->path));
        if (icon.isNull() || icon.availableSizes().isEmpty())
            return std::nullopt;
        return IconObject{icon, QCursor(), fromAnsi(resource->description)};
    });
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR cursorName)
{
    using namespace win32;
    // Cursors share the icon table; their keys are kept apart by a mark in the instance.
    const auto cursorKey = reinterpret_cast<HINSTANCE>(reinterpret_cast<std::uintptr_t>(instance) | 1);
    return shared(cursorKey, cursorName, [&]() -> std::optional<IconObject> {
        if (!instance) {
            const auto shape = standardCursor(cursorName);
            if (!shape)
                return std::nullopt;
            return IconObject{QIcon(), QCursor(*shape), QString()};
        }
        const CursorResource* resource = findCursorResource(instance, cursorName);
        if (!resource)
            return std::nullopt;
        const QPixmap pixmap(QString::fromUtf8(resource->path));
        if (pixmap.isNull())
            return std::nullopt;
        return IconObject{QIcon(pixmap), QCursor(pixmap, resource->hotX, resource->hotY), QString()};
    });
}
