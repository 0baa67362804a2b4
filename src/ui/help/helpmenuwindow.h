// The help menu (frma): three topic buttons that open the help viewer on their document, a
// button to leave, a blinking sentence over a picture and a "?" that steps down out of sight.
#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;

namespace tessimo {

class HelpMenuWindow : public QDialog {
    Q_OBJECT

public:
    // `folder` holds the help files: the program's own folder.
    // timeScale multiplies its timers (tests run them faster).
    explicit HelpMenuWindow(const QString& folder, QWidget* parent = nullptr, double timeScale = 1.0);

    // From the menu's "Aide" (F1) and the unknown-word dialog: waits until the window closes.
    static void openModal(const QString& folder, QWidget* parent, double timeScale = 1.0);
    // From the options window's "Aide": returns at once; the window deletes itself on closing.
    static HelpMenuWindow* openModeless(const QString& folder, QWidget* parent,
                                        double timeScale = 1.0);

    // 0 until a topic is chosen, then the last topic shown (1, 2 or 3).
    int helpTopic() const { return m_helpTopic; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTopics();
    void buildDecoration();
    void openHelpTopic(int topic);
    void toggleSentence();
    void stepQuestionMark();

    QString m_folder;
    int m_helpTopic = 0;
    QLabel* m_questionMark = nullptr;   // lblk
    QLabel* m_sentence = nullptr;       // lblz
};

}  // namespace tessimo
