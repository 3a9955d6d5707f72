// The shared toast: a short text on a rounded ground below the middle of the running scene that fades in, stays and
// fades out by itself. A new toast replaces the one still showing at once.
#pragma once

#include <string>

namespace hall {

class ComToastText {
public:
    static constexpr int kTag = 2026;
    static constexpr int kZ = 1000;
    static constexpr float kFadeIn = 0.5f, kStay = 1.5f, kFadeOut = 1.0f;
    static constexpr float kDrop = 80; // below the middle of the visible area

    static ComToastText* getInstance();
    static void desInstance();

    // Callers pass 20 or 22 as the font size.
    void display(const std::string& text, int fontSize);
    void dismiss();
};

} // namespace hall
