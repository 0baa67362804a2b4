// Vocatrix, the dictionary editor: looks words up in the game's word files, adds words as the
// game does, and removes wrong ones.
//
// Reading the files and removing words can take long on big files: that work runs on a worker
// thread, one piece after the other, while the window shows a progress bar and an "Annuler"
// button. The window opens at once and fills its list of files as they are read.
#pragma once

#include <QThreadPool>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/words/wordfileeditor.h"
#include "core/words/wordlength.h"

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tessimo {

class TileStrip;
class WordListModel;

class VocatrixWindow : public QWidget {
    Q_OBJECT

public:
    explicit VocatrixWindow(const QString& folder, QWidget* parent = nullptr);
    ~VocatrixWindow() override;

    QString answerText() const;      // what the last search, addition or removal said
    QString fileStateText() const;   // what is known of the shown file
    QString lengthRowText(std::size_t length) const;
    std::size_t shownLength() const;
    WordListModel* wordModel() const { return m_model; }
    QListView* wordList() const { return m_list; }
    QLineEdit* wordEdit() const { return m_typed; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* cancelWorkButton() const { return m_cancelWork; }
    QPushButton* removeButton() const { return m_remove; }

    bool isWorking() const { return !m_works.empty(); }
    // Stops the work in progress and the work waiting: what is not done yet is not done.
    void cancelWork();
    // Waits for the work in progress and the work waiting, and shows what they found.
    void finishWork();
    // Runs on the worker's thread when a removal has its new file ready (for the tests).
    void setReplaceHook(std::function<void()> hook) { m_editor.setReplaceHook(std::move(hook)); }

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
        bool read = false;   // false until the worker has read it
        WordFileState state = WordFileState::Missing;
        std::size_t words = 0;
        std::size_t otherLines = 0;
        bool writable = false;
        std::string problem;   // why an unreadable file could not be read
        std::uintmax_t size = 0;
        std::filesystem::file_time_type stamp{};
    };

    struct Work {
        std::shared_ptr<WorkCancel> cancel;
        QString caption;   // what the progress bar says, "%p" for the percentage
    };

    void buildWidgets();
    void connectWidgets();
    // Runs job on the worker after the work already waiting; the job hands its results to the
    // window's thread with deliver().
    void startWork(const QString& caption, std::function<void(WorkCancel&)> job);
    void deliver(std::function<void()> result);
    void workEnded();
    void showWorkState();
    // Reads these files again on the worker; the shown one with its lines.
    void readFiles(std::vector<std::size_t> lengths);
    void takeReading(const WordFileView& view, std::uintmax_t size,
                     std::filesystem::file_time_type stamp);
    void showRemoval(std::size_t length, const RemoveResult& result);
    void reread(std::size_t length);
    void refreshChangedFiles();
    void updateRemoveButton();
    void typedChanged();
    void fitGridToWords();
    void updateListCaption();
    void say(const QString& text, bool problem);
    QString fileName(std::size_t length) const;
    FileSummary& summary(std::size_t length);
    const FileSummary& summary(std::size_t length) const;

    WordFileEditor m_editor;
    std::vector<Work> m_works;   // started and not yet ended, oldest first
    std::string m_wordToShow;    // a word searched while its file was being read
    std::size_t m_shown = 0;         // the length whose file the list shows
    std::size_t m_linesOf = 0;       // the length whose lines the list holds, 0 while they come
    std::size_t m_linesComing = 0;   // the length whose lines a reading will bring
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
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancelWork = nullptr;
    QThreadPool m_worker;   // one thread: the works run in the order they were started
};

}  // namespace tessimo
