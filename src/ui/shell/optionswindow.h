// The new-game options window `demar`: one player, two players or a game against the computer
// at one of five levels, the names, "Valider" to start. Its two animations keep their frames
// in an OptionsAnimation that outlives the window, so they go on where they stopped when the
// window opens again.
#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessimo {

// What outlives the window: the animations' frames and the last level chosen.
struct OptionsAnimation {
    int pictureFrame = 0;   // 1..25 in `ima`, 0 before the first tick of the program
    int letterFrame = 0;    // 1..26 in `iml`
    int levelIndex = 2;     // "Confirmé" until a player picks another level
};

class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    OptionsWindow(OptionsAnimation& animation, double timeScale, QWidget* parent = nullptr);

    int playerCount() const { return m_playerCount; }
    bool againstComputer() const { return m_againstComputer; }

    QRadioButton* onePlayerOption() const { return m_one; }
    QRadioButton* twoPlayersOption() const { return m_two; }
    QRadioButton* computerOption() const { return m_computer; }
    QComboBox* levelList() const { return m_levels; }
    QLineEdit* firstNameBox() const { return m_name1; }
    QLineEdit* secondNameBox() const { return m_name2; }
    QPushButton* validateButton() const { return m_ok; }
    QPushButton* helpButton() const { return m_help; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* pictureBox() const { return m_picture; }
    QLabel* letterBox() const { return m_letter; }
    QLabel* computerNote() const { return m_computerNote; }

    // What a game against the computer would take first (big word files), shown while the
    // computer is chosen; empty for nothing to say.
    void setComputerNote(const QString& note);

Q_SIGNALS:
    // "Valider": the names as the players will be called; computerLevel is the index of the
    // level list (0 "Débutant" .. 4 "Maître") in a game against the computer, else -1.
    void startRequested(int playerCount, const std::string& name1, const std::string& name2,
                        int computerLevel);
    void helpRequested();
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void buildControls();
    // Positions and sizes in twips, like the whole window.
    QLabel* addLabel(const QString& text, const QRect& geometry);
    QLineEdit* addNameBox(const QString& name, const QString& text, const QString& toolTip, int top);
    QPushButton* addButton(const QString& name, const QString& text, const QString& toolTip, int left);
    QRadioButton* addOption(const QString& name, const QString& text, const QString& toolTip,
                            const QRect& geometry);
    void buildLevelList();
    void choose(int playerCount, bool computer = false);
    void validate();
    void nextPicture();
    void nextLetter();
    void showFrames();

    OptionsAnimation& m_animation;
    int m_playerCount = 0;
    bool m_againstComputer = false;
    QString m_secondName;   // what the second box held before the computer took it
    QRadioButton* m_one = nullptr;
    QRadioButton* m_two = nullptr;
    QRadioButton* m_computer = nullptr;
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_levels = nullptr;
    QLineEdit* m_name1 = nullptr;
    QLineEdit* m_name2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_letter = nullptr;
    QLabel* m_computerNote = nullptr;
};

}  // namespace tessimo
