// frmxx: the title shown at start and at quit; it closes itself after two seconds.
#pragma once

#include <QDialog>

class QLabel;

namespace tessimo {

class TitleWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 2000;

    // timeScale shortens the two seconds in tests.
    explicit TitleWindow(QWidget* parent = nullptr, double timeScale = 1.0);

    // A line under the title (at quit: the game in progress is kept).
    void setNote(const QString& text);

public Q_SLOTS:
    // Only its timer closes it: Escape does not.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_note;
};

}  // namespace tessimo
