// The help viewer (frmaide): a "Fermer" button across the top and, below it, the rich-text box
// showing the help document of one topic, read from the program's folder.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextEdit;

namespace tessimo {

struct RichDocument;

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    // topic 1, 2 or 3 shows its file from `folder`; any other topic leaves the box empty.
    HelpViewer(const QString& folder, int topic, QWidget* parent = nullptr);

    // "0aid1.rtf", "0info.rtf", "0plus.rtf" for topics 1 to 3; empty for any other.
    static QString fileNameFor(int topic);

    QTextEdit* textBox() const { return m_text; }
    // The message shown instead of the document, or under a partly read one; empty if none.
    const QString& problem() const { return m_problem; }

private:
    void place();
    void loadHelpText(const QString& folder, int topic);
    void present(const RichDocument& document);

    QPushButton* m_close;
    QTextEdit* m_text;
    QString m_problem;
};

}  // namespace tessimo
