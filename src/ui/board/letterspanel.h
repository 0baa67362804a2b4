// The letters-left panel `frmot`: how many tiles the bag still holds, pale yellow on black.
#pragma once

#include <QWidget>

class QLabel;

namespace tessimo {

class Game;

class LettersPanel : public QWidget {
    Q_OBJECT
public:
    explicit LettersPanel(const Game& game, QWidget* parent = nullptr);

    void refresh();

    QString countText() const;
    QString lettersText() const;

private:
    QLabel* addLabel(const QString& name, const QString& text, bool underlined, int pointSize);

    const Game& m_game;
    QLabel* m_count;
    QLabel* m_letters;
};

}  // namespace tessimo
