#include "forms/text_box.h"

#include "forms/qt_color.h"
#include "forms/text_widget.h"

namespace forms {

TextBox::TextBox(Form& form) : Control(form, new TextWidget, vbWindowBackground), Text(*this)
{
    applyBackColor(BackColor);
}

TextWidget& TextBox::textWidget() const
{
    return *static_cast<TextWidget*>(widget());
}

void TextBox::applyBackColor(OLE_COLOR color)
{
    setPaletteColor(textWidget(), QPalette::Base, color);
}

TextBox::Appending::operator std::string() const
{
    return box->textWidget().text() + tail;
}

TextBox::Appending TextBox::Appending::operator+(std::string_view more) &&
{
    tail += more;
    return std::move(*this);
}

TextBox::TextProperty::operator std::string() const
{
    return value();
}

std::string TextBox::TextProperty::value() const
{
    return m_box.textWidget().text();
}

TextBox::TextProperty& TextBox::TextProperty::operator=(const std::string& text)
{
    m_box.textWidget().setText(text);
    return *this;
}

TextBox::TextProperty& TextBox::TextProperty::operator=(const TextProperty& other)
{
    return *this = other.value();
}

TextBox::TextProperty& TextBox::TextProperty::operator=(const Appending& text)
{
    if (text.box == &m_box)
        m_box.textWidget().append(text.tail);
    else
        m_box.textWidget().setText(text);
    return *this;
}

bool operator==(const TextBox::TextProperty& text, std::string_view other)
{
    return text.m_box.textWidget().text() == other;
}

} // namespace forms
