// Puts a RichDocument into a QTextDocument with Qt's own formats. The text goes in as plain
// text: nothing in a help file is ever read as markup, a link or a resource to load.
#pragma once

class QTextDocument;

namespace tessimo {

struct RichDocument;

class RichTextRenderer {
public:
    // Replaces the content of `target` with the document.
    static void render(const RichDocument& document, QTextDocument& target);
};

}  // namespace tessimo
