// Vocatrix, the dictionary editor: looks words up in the game's word files, adds words as the
// game does, and removes wrong ones.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <string>

#include "core/words/wordfileeditor.h"
#include "core/words/wordlength.h"

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;

namespace tessimo {

class TileStrip;
class WordListModel;

class VocatrixWindow : public QWidget {
    Q_OBJECT

public:
    explicit VocatrixWindow(const QString& folder, QWidget* parent = nullptr);

    QString answerText() const;      // what the last search, addition or removal said
    QString fileStateText() const;   // what is known of the shown file
    QString lengthRowText(std::size_t length) const;
    std::size_t shownLength() const;
    WordListModel* wordModel() const { return m_model; }
    QListView* wordList() const { return m_list; }
    QLineEdit* wordEdit() const { return m_typed; }

    void searchTyped();
    void addTyped();
    void removeSelected();
    void showLength(std::size_t length);
    void reloadFiles();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // Asks the player to confirm a removal; the tests answer it themselves.
    virtual bool confirmRemoval(const QString& question, const QString& words);

private:
    struct FileSummary {
        WordFileState state = WordFileState::Missing;
        std::size_t words = 0;
        std::size_t otherLines = 0;
        bool writable = false;
        std::string problem;   // why an unreadable file could not be read
        std::uintmax_t size = 0;
        std::filesystem::file_time_type stamp{};
    };

    void buildWidgets();
    void connectWidgets();
    void refreshLength(std::size_t length, bool showIt);
    void refreshChangedFiles();
    void typedChanged();
    void fitGridToWords();
    void updateListCaption();
    void say(const QString& text, bool problem);
    QString fileName(std::size_t length) const;
    FileSummary& summary(std::size_t length);
    const FileSummary& summary(std::size_t length) const;

    WordFileEditor m_editor;
    std::array<FileSummary, WordLengthCount> m_summaries;   // by length, shortest first
    QPixmap m_stripes;
    QLineEdit* m_typed = nullptr;
    TileStrip* m_tiles = nullptr;
    QLabel* m_answer = nullptr;
    QLabel* m_fileState = nullptr;
    QListWidget* m_lengths = nullptr;
    QLabel* m_listCaption = nullptr;
    QListView* m_list = nullptr;
    WordListModel* m_model = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_quit = nullptr;
};

}  // namespace tessimo
