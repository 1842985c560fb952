#include "forms/accessibility.h"

#include "forms/form_widget.h"
#include "forms/picture_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

// Qt takes a plain widget for a client area ("filler"): a form is a frame, named by its
// caption, and a picture box is an image, named and described by what the form says of it.
QAccessibleInterface* formsInterface(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(formsInterface);
    installed = true;
}

} // namespace forms
