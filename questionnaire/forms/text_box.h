#pragma once

#include "forms/control.h"

#include <string>
#include <string_view>

namespace forms {

class TextWidget;

// A multi-line text box that wraps at its own width, with a vertical scroll bar; the
// user may edit what it shows.
class TextBox : public Control {
public:
    // `Text1.Text + line`, held back until it is assigned: assigning it to the box it
    // started from appends the line, so that filling a box line by line costs as much as
    // the text itself.
    struct Appending {
        TextBox* box;
        std::string tail;

        operator std::string() const;
        Appending operator+(std::string_view more) &&;
    };

    class TextProperty {
    public:
        explicit TextProperty(TextBox& box) : m_box(box) {}

        operator std::string() const;
        std::string value() const;
        TextProperty& operator=(const std::string& text);
        TextProperty& operator=(const TextProperty& other);
        TextProperty& operator=(const Appending& text);

        friend Appending operator+(const TextProperty& text, std::string_view tail)
        {
            return Appending{&text.m_box, std::string(tail)};
        }
        friend bool operator==(const TextProperty& text, std::string_view other);

    private:
        TextBox& m_box;
    };

    explicit TextBox(Form& form);

    TextProperty Text;

private:
    friend bool operator==(const TextProperty& text, std::string_view other);

    void applyBackColor(OLE_COLOR color) override;
    TextWidget& textWidget() const;
};

} // namespace forms
