// Vocatrix, the dictionary editor.
#include "vocatrixwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/words/letterfolding.h"
#include "ui/common/look.h"
#include "tilestrip.h"
#include "wordlistmodel.h"

namespace tessimo {

namespace {

// Caps how many words a removal question or answer names; shortList names the first 25 and sums up
// the rest.
constexpr int wordsNamed = 25;   // in a confirmation or an answer

// The background: the game's two-band stripes, stretched to the window's height.
QPixmap stripes()
{
    const StripeSpec spec = stripesOver(Qt::black, twoBandStripes(11, 6));
    // The pixmap is only 8 pixels wide because paintEvent stretches it over the whole window
    // rectangle, so only its vertical pattern matters.
    QPixmap strip(8, twips(250 * 11 + 260 * 6) + 1);
    QPainter painter(&strip);
    paintStripes(painter, strip.rect(), spec);
    return strip;
}

// QString::fromStdString reads the bytes as UTF-8, so accented file names and typed words keep
// their letters.
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Only n == 1 takes the singular, so zero reads as plural: count(0, "mot", "mots") gives "0 mots"
// and count(1, ...) gives "1 mot".
QString count(std::size_t n, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

QLabel* panelLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text, so a typed word or a file name is never taken as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(6);
    label->setAutoFillBackground(true);
    // say() replaces this style sheet and repeats the same background, so the answer panel keeps
    // its look when its colour changes.
    label->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 225); border-radius: 4px;"));
    return label;
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // White bold text, to stay readable over the dark stripes painted behind the window.
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    return label;
}

std::vector<std::string> selectedWords(const QListView* list)
{
    std::vector<std::string> words;
    // Walks every selected index and keeps only rows whose WordRole text is not empty, so rows
    // without that role data are never sent for removal.
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
        const QString word = index.data(WordListModel::WordRole).toString();
        if (!word.isEmpty())
            words.push_back(word.toStdString());
    }
    return words;
}

QString joined(const std::vector<std::string>& words, const QString& separator)
{
    QStringList list;
    for (const std::string& word : words)
        list << fromUtf8(word);
    return list.join(separator);
}

// The names of words, shortened when there are many.
QString shortList(const std::vector<std::string>& words, const QString& separator)
{
    // With 30 words, the first 25 are joined and "… et 5 autres" follows; with 25 or fewer, all of
    // them are named.
    if (words.size() <= std::size_t(wordsNamed))
        return joined(words, separator);
    const std::vector<std::string> first(words.begin(), words.begin() + wordsNamed);
    return joined(first, separator) + separator + QStringLiteral("… et %1")
               .arg(count(words.size() - wordsNamed, "autre", "autres"));
}

}  // namespace

VocatrixWindow::VocatrixWindow(const QString& folder, QWidget* parent)
    : QWidget(parent),
      m_editor(std::filesystem::path(folder.toStdU16String())),
      m_stripes(stripes())
{
    // A single thread runs the works strictly in start order, so the front of m_works is always
    // the one running; the progress handler and workEnded both rely on this.
    m_worker.setMaxThreadCount(1);
    setWindowTitle(QStringLiteral("Vocatrix - dictionnaire de Tessimo"));
    buildWidgets();
    connectWidgets();
    // m_shown must hold a valid length before reloadFiles, which reads that file first and with
    // its lines.
    m_shown = ShortestWord;
    reloadFiles();
    resize(760, 620);
}

VocatrixWindow::~VocatrixWindow()
{
    // Cancelling first lets waiting jobs skip their work and lets the running one stop early;
    // waitForDone then keeps any job from touching m_editor after the window is gone. Deliveries
    // still queued for this object are dropped when it is destroyed.
    cancelWork();
    m_worker.waitForDone();
}

void VocatrixWindow::buildWidgets()
{
    m_typed = new QLineEdit(this);
    m_typed->setPlaceholderText(QStringLiteral("Tapez un mot (les accents sont permis), puis Entrée"));
    m_typed->setMaxLength(40);
    m_search = new QPushButton(QStringLiteral("Chercher"), this);
    m_add = new QPushButton(QStringLiteral("Ajouter"), this);
    m_add->setToolTip(QStringLiteral("Ajoute le mot à son fichier, comme le jeu."));
    m_tiles = new TileStrip(this);
    // The same word shows again whenever the typed field is emptied, through typedChanged.
    m_tiles->setWord("VOCATRIX");
    m_answer = panelLabel(this);
    m_answer->setText(QStringLiteral("Tapez un mot pour savoir s'il est dans le dictionnaire."));
    m_lengths = new QListWidget(this);
    m_lengths->setMaximumWidth(290);
    m_model = new WordListModel(this);
    m_list = new QListView(this);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    // Together with wrapping, the words fill columns from top to bottom; fitGridToWords sets the
    // size of each cell.
    m_list->setFlow(QListView::TopToBottom);   // words run down in columns, like a dictionary
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // Extended selection allows the Ctrl and Shift multi-selection that removeSelected works on.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fileState = panelLabel(this);
    m_remove = new QPushButton(QStringLiteral("Retirer la sélection"), this);
    m_remove->setToolTip(QStringLiteral("Retire les mots choisis dans la liste (touche Suppr)."));
    m_reload = new QPushButton(QStringLiteral("Relire les fichiers"), this);
    m_reload->setToolTip(QStringLiteral("Relit les fichiers de mots (touche F5)."));
    m_quit = new QPushButton(QStringLiteral("Quitter"), this);
    m_progress = new QProgressBar(this);
    // The bar takes percentages; showWorkState and the progress handler set the value of the front
    // work.
    m_progress->setRange(0, 100);
    m_cancelWork = new QPushButton(QStringLiteral("Annuler"), this);
    m_cancelWork->setToolTip(QStringLiteral("Arrête le travail en cours (touche Échap) : le fichier "
                                            "reste tel qu'il était."));

    auto* typedRow = new QHBoxLayout;
    typedRow->addWidget(captionLabel(QStringLiteral("Mot :"), this));
    typedRow->addWidget(m_typed, 1);
    typedRow->addWidget(m_search);
    typedRow->addWidget(m_add);
    auto* listsRow = new QHBoxLayout;
    auto* lengthColumn = new QVBoxLayout;
    lengthColumn->addWidget(captionLabel(QStringLiteral("Fichiers de mots"), this));
    lengthColumn->addWidget(m_lengths, 1);
    auto* wordColumn = new QVBoxLayout;
    m_listCaption = captionLabel(QString(), this);
    wordColumn->addWidget(m_listCaption);
    wordColumn->addWidget(m_list, 1);
    listsRow->addLayout(lengthColumn);
    listsRow->addLayout(wordColumn, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_reload);
    buttons->addWidget(m_quit);
    auto* workRow = new QHBoxLayout;
    workRow->addWidget(m_progress, 1);
    workRow->addWidget(m_cancelWork);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typedRow);
    layout->addWidget(m_tiles);
    layout->addWidget(m_answer);
    layout->addLayout(listsRow, 1);
    layout->addWidget(m_fileState);
    layout->addLayout(workRow);
    layout->addLayout(buttons);
    // No work exists yet at this point, so this hides the progress bar and the "Annuler" button
    // and enables adding and reloading.
    showWorkState();
}

void VocatrixWindow::connectWidgets()
{
    // Each edit refolds the text, updates the tiles and filters the list by prefix at once;
    // searching waits for Enter or the button.
    connect(m_typed, &QLineEdit::textChanged, this, [this] { typedChanged(); });
    connect(m_typed, &QLineEdit::returnPressed, this, [this] { searchTyped(); });
    connect(m_search, &QPushButton::clicked, this, [this] { searchTyped(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addTyped(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(m_reload, &QPushButton::clicked, this, [this] { reloadFiles(); });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelWork, &QPushButton::clicked, this, [this] { cancelWork(); });
    // Row r stands for the file of length ShortestWord + r; a row of -1, which means no current
    // row, is ignored.
    connect(m_lengths, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showLength(ShortestWord + std::size_t(row));
    });
    // WidgetWithChildrenShortcut fires a key only while focus is inside target, so Delete removes
    // words only from the word list and still erases text in the line edit.
    auto addKey = [this](QWidget* target, const QKeySequence& key, auto slot) {
        auto* action = new QAction(target);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        target->addAction(action);
    };
    addKey(m_list, QKeySequence::Delete, [this] { removeSelected(); });
    addKey(this, QKeySequence(Qt::Key_F5), [this] { reloadFiles(); });
    addKey(this, QKeySequence::Quit, [this] { close(); });
    // Escape cancels every work at once, both the running one and those waiting.
    addKey(this, QKeySequence(Qt::Key_Escape), [this] { cancelWork(); });
    // Ctrl+F, or the platform's Find key, puts the cursor back in the word field with its text
    // selected, ready to be replaced.
    addKey(this, QKeySequence::Find, [this] { m_typed->setFocus(); m_typed->selectAll(); });
}

QString VocatrixWindow::fileName(std::size_t length) const
{
    return fromUtf8(m_editor.files().fileFor(length).filename().string());
}

VocatrixWindow::FileSummary& VocatrixWindow::summary(std::size_t length)
{
    // Indexes by length - ShortestWord without any check, so callers must pass a length from
    // ShortestWord to LongestWord.
    return m_summaries[length - ShortestWord];
}

const VocatrixWindow::FileSummary& VocatrixWindow::summary(std::size_t length) const
{
    return m_summaries[length - ShortestWord];
}

std::size_t VocatrixWindow::shownLength() const
{
    return m_shown;
}

QString VocatrixWindow::answerText() const { return m_answer->text(); }
QString VocatrixWindow::fileStateText() const { return m_fileState->text(); }

// For a read file of 5 letters with 120 words, 2 bad lines and no write access, the row reads "5
// lettres : 120 mots, 2 lignes à revoir (lecture seule)". An unread file reads "lecture…" while
// any work runs, and otherwise shows the F5 hint.
QString VocatrixWindow::lengthRowText(std::size_t length) const
{
    const FileSummary& file = summary(length);
    QString text = QStringLiteral("%1 lettres : ").arg(length);
    if (!file.read)
        return text + (isWorking() ? QStringLiteral("lecture…") : QStringLiteral("non lu (F5 pour le lire)"));
    switch (file.state) {
    case WordFileState::Missing:
        return text + QStringLiteral("fichier introuvable");
    case WordFileState::Unreadable:
        return text + QStringLiteral("fichier illisible");
    case WordFileState::Read:
        break;
    }
    // "fichier vide" appears only when the file has no lines at all; a file holding only bad lines
    // reads "0 mots, …".
    text += file.words == 0 && file.otherLines == 0 ? QStringLiteral("fichier vide")
                                                    : count(file.words, "mot", "mots");
    if (file.otherLines > 0)
        text += QStringLiteral(", %1").arg(count(file.otherLines, "ligne à revoir", "lignes à revoir"));
    if (!file.writable)
        text += QStringLiteral(" (lecture seule)");
    return text;
}

// ---- Work on the worker's thread ----

void VocatrixWindow::startWork(const QString& caption, std::function<void(WorkCancel&)> job)
{
    // Shared by the m_works entry and the job, so the cancel flag lives until both the window's
    // record and the worker are done with it.
    auto cancel = std::make_shared<WorkCancel>();
    // The handler runs on the worker thread, so it only posts the percentage to the window's
    // thread. It captures a raw pointer, because capturing the shared_ptr inside its own handler
    // would keep it alive forever. Percentages from a work that is no longer at the front are
    // dropped.
    cancel->setProgressHandler([this, work = cancel.get()](int percent) {
        deliver([this, work, percent] {
            if (!m_works.empty() && m_works.front().cancel.get() == work)
                m_progress->setValue(percent);
        });
    });
    // Recorded before the job is queued, so the bar shows this work's caption when it is the only
    // one.
    m_works.push_back({cancel, caption});
    showWorkState();
    // A job cancelled while it waits is skipped, but workEnded is delivered in every case, so each
    // started work removes exactly one entry. Results the job delivers are queued ahead of that
    // workEnded call.
    m_worker.start([this, cancel, job = std::move(job)] {
        if (!cancel->cancelled())
            job(*cancel);
        deliver([this] { workEnded(); });
    });
}

void VocatrixWindow::deliver(std::function<void()> result)
{
    // The queued call runs later in this window's thread, so window state and widgets are changed
    // only from the GUI thread.
    QMetaObject::invokeMethod(this, std::move(result), Qt::QueuedConnection);
}

void VocatrixWindow::workEnded()
{
    // The worker runs works in order, so the work that ended is always the oldest entry.
    if (!m_works.empty())
        m_works.erase(m_works.begin());
    showWorkState();
}

void VocatrixWindow::cancelWork()
{
    // Waiting works see the flag before they start and skip their job; the running one stops
    // wherever its job checks the flag.
    for (const Work& work : m_works)
        work.cancel->cancel();
}

void VocatrixWindow::finishWork()
{
    // Queued deliveries are MetaCall events, and sending them runs the results. A result can start
    // new work, as showRemoval does through reread, so the loop waits again until nothing is left.
    while (isWorking()) {
        m_worker.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

// The progress bar and "Annuler" while work runs; adding, removing and reading again wait for it.
void VocatrixWindow::showWorkState()
{
    const bool working = isWorking();
    m_progress->setVisible(working);
    m_cancelWork->setVisible(working);
    if (working) {
        m_progress->setFormat(m_works.front().caption);
        m_progress->setValue(m_works.front().cancel->percent());
    }
    m_add->setEnabled(!working);
    m_reload->setEnabled(!working);
    updateRemoveButton();
    // The text of unread rows depends on isWorking ("lecture…" or the F5 hint), so those rows are
    // rewritten whenever work starts or ends.
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length)
        if (QListWidgetItem* row = m_lengths->item(int(length - ShortestWord)); row && !summary(length).read)
            row->setText(lengthRowText(length));
    // After a cancelled reading, m_linesComing still equals m_shown, so showLength starts no new
    // reading and only switches the state text to the F5 hint.
    if (!working && m_linesOf != m_shown)
        showLength(m_shown);   // a reading that was cancelled: say so
}

void VocatrixWindow::updateRemoveButton()
{
    const FileSummary& file = summary(m_shown);
    // Enabled only when no work runs and the shown file has been read, exists, can be written and
    // holds at least one word; removeSelected treats a disabled button as a refusal.
    m_remove->setEnabled(!isWorking() && file.read && file.state == WordFileState::Read
                         && file.writable && file.words > 0);
}

void VocatrixWindow::readFiles(std::vector<std::size_t> lengths)
{
    // Returns when nothing needs reading, as refreshChangedFiles often passes, so no empty work
    // flashes the progress bar.
    if (lengths.empty())
        return;
    // Lines are loaded only for the file shown when the reading was asked for; if the choice
    // changes before they arrive, the checks on delivery drop them.
    const std::size_t shown = m_shown;
    for (const std::size_t length : lengths) {
        // Rows marked unread show "lecture…", and refreshChangedFiles leaves them alone until
        // their reading lands.
        summary(length).read = false;
        if (length == shown)
            m_linesComing = shown;
    }
    const QString caption = lengths.size() == 1
                                ? QStringLiteral("Lecture de %1 : %p %").arg(fileName(lengths.front()))
                                : QStringLiteral("Lecture des fichiers de mots : %p %");
    startWork(caption, [this, lengths, shown](WorkCancel& cancel) {
        // Files not reached before a cancel keep read == false, so their rows end up with the F5
        // hint.
        for (std::size_t i = 0; i < lengths.size() && !cancel.cancelled(); ++i) {
            const std::size_t length = lengths[i];
            // The lines only for the shown file: the others only need counting.
            auto view = std::make_shared<WordFileView>(length == shown ? m_editor.load(length)
                                                                       : m_editor.count(length));
            // Errors are ignored on purpose: the error_code overloads then return (uintmax_t)-1
            // and file_time_type::min(), so a missing file gives the same values each time and
            // does not look changed.
            std::error_code error;
            const auto path = m_editor.files().fileFor(length);
            const auto size = std::filesystem::file_size(path, error);
            const auto stamp = std::filesystem::last_write_time(path, error);
            // The view travels in a shared_ptr, so the queued std::function, which must be
            // copyable, carries only a pointer to the lines.
            deliver([this, view, size, stamp, withLines = length == shown] {
                takeReading(*view, size, stamp);
                // m_linesComing is reset whenever the user picks another file, so lines from an
                // outdated reading are ignored; the second test also checks that the file is still
                // the one shown before the model takes them.
                if (withLines && m_linesComing == view->length) {
                    m_linesComing = 0;
                    if (view->length == m_shown) {
                        m_model->setView(std::move(*view));
                        m_linesOf = m_shown;
                        showLength(m_shown);
                    }
                }
            });
            // Counts files rather than bytes: after the first of three files the bar gets 1 of 3.
            cancel.reportProgress(i + 1, lengths.size());
        }
    });
}

void VocatrixWindow::takeReading(const WordFileView& view, std::uintmax_t size,
                                 std::filesystem::file_time_type stamp)
{
    FileSummary& file = summary(view.length);
    file.read = true;
    file.state = view.state;
    file.words = view.wordCount;
    // Lines that are not words, such as bad lines, make up the difference between the line count
    // and the word count.
    file.otherLines = view.lineCount - view.wordCount;
    file.writable = view.writable;
    file.problem = view.problem;
    file.size = size;
    file.stamp = stamp;
    if (QListWidgetItem* row = m_lengths->item(int(view.length - ShortestWord)))
        row->setText(lengthRowText(view.length));
    // Refreshes the state panel; while the lines are still coming, showLength keeps showing
    // "Lecture de …".
    if (view.length == m_shown)
        showLength(m_shown);
}

// Reads the file of this length again, its lines too when it is shown.
void VocatrixWindow::reread(std::size_t length)
{
    // Marks the list as stale, so the panel shows the file being read until its new lines are
    // delivered.
    if (length == m_shown)
        m_linesOf = 0;
    readFiles({length});
}

void VocatrixWindow::reloadFiles()
{
    // Rows are created once, on the first call, one for each length in order, so that row r
    // matches length ShortestWord + r.
    if (m_lengths->count() == 0) {
        for (std::size_t length = ShortestWord; length <= LongestWord; ++length)
            m_lengths->addItem(QString());
    }
    std::vector<std::size_t> lengths;
    // The shown file first, so that its words come at once.
    lengths.push_back(m_shown);
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length)
        if (length != m_shown)
            lengths.push_back(length);
    // readFiles sets m_linesComing to m_shown, so the showLength call below starts no second
    // reading of the shown file.
    m_linesOf = 0;
    readFiles(lengths);
    showLength(m_shown);
}

// A word added by the game while Vocatrix was in the background shows when it comes back.
void VocatrixWindow::refreshChangedFiles()
{
    std::vector<std::size_t> changed;
    // A file counts as changed when its size or time stamp differs from those recorded at its last
    // reading; files already being read are skipped.
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        if (!summary(length).read)
            continue;   // being read
        const auto path = m_editor.files().fileFor(length);
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        const auto stamp = std::filesystem::last_write_time(path, error);
        if (size != summary(length).size || stamp != summary(length).stamp)
            changed.push_back(length);
    }
    if (std::find(changed.begin(), changed.end(), m_shown) != changed.end())
        m_linesOf = 0;
    readFiles(changed);
}

bool VocatrixWindow::event(QEvent* event)
{
    // Each time the window becomes active again, files changed outside it in the meantime are read
    // again.
    if (event->type() == QEvent::WindowActivate)
        refreshChangedFiles();
    return QWidget::event(event);
}

void VocatrixWindow::showLength(std::size_t length)
{
    // Lengths outside the dictionary's range are ignored.
    if (length < ShortestWord || length > LongestWord)
        return;
    // On a switch, the model gets an empty view of the new length, and m_linesComing drops to 0,
    // so a reading still bringing the old file's lines cannot fill the list.
    if (m_shown != length) {
        m_shown = length;
        m_linesOf = 0;
        m_linesComing = 0;
        WordFileView waiting;
        waiting.length = length;
        m_model->setView(std::move(waiting));   // until its lines come
    }
    // Lines that a cancelled reading did not bring wait for F5 or another choice of the file.
    if (m_linesOf != length && m_linesComing != length)
        readFiles({length});
    fitGridToWords();
    {
        // Blocks currentRowChanged, which would otherwise call showLength again.
        const QSignalBlocker blocker(m_lengths);
        m_lengths->setCurrentRow(int(length - ShortestWord));
    }
    const FileSummary& file = summary(length);
    const QString name = fileName(length);
    QString state;
    // Until both the summary and the lines have arrived, only a waiting message or the F5 hint is
    // shown.
    if (!file.read || m_linesOf != length) {
        m_fileState->setText(isWorking() ? QStringLiteral("Lecture de %1…").arg(name)
                                         : QStringLiteral("%1 n'a pas été lu : la touche F5 le lit.").arg(name));
        updateRemoveButton();
        return;
    }
    switch (file.state) {
    case WordFileState::Missing:
        state = QStringLiteral("%1 est introuvable dans le dossier du jeu : le premier mot de %2 "
                               "lettres ajouté le créera.").arg(name).arg(length);
        break;
    case WordFileState::Unreadable:
        // A pipe, a device or a huge file says what it is; any other failure is about rights.
        state = file.problem == "le fichier ne peut pas être lu" || file.problem.empty()
                    ? QStringLiteral("%1 ne peut pas être lu : vérifiez ses droits d'accès.").arg(name)
                    : QStringLiteral("%1 ne peut pas être lu : %2.")
                          .arg(name, QString::fromStdString(file.problem));
        break;
    case WordFileState::Read:
        state = file.words + file.otherLines == 0
                    ? QStringLiteral("%1 est vide : le jeu n'y trouve aucun mot.").arg(name)
                    : QStringLiteral("%1 : %2.").arg(name, count(file.words, "mot", "mots"));
        if (file.otherLines > 0)
            state += (file.otherLines == 1
                          ? QStringLiteral(" 1 ligne en rouge n'est pas un mot de %2 lettres en "
                                           "capitales : corrigez-la à la main.")
                          : QStringLiteral(" %1 lignes en rouge ne sont pas des mots de %2 lettres "
                                           "en capitales : corrigez-les à la main."))
                         .arg(file.otherLines).arg(length);
        if (!file.writable)
            state += QStringLiteral(" Ce fichier est protégé en écriture : aucun mot ne peut en "
                                    "être retiré.");
        break;
    }
    m_fileState->setText(state);
    updateRemoveButton();
    // A word found by searchTyped while its lines were loading is selected and centred here, once
    // they are in; a negative row means the model has no row for it.
    if (!m_wordToShow.empty()) {
        const int row = m_model->rowOfWord(m_wordToShow);
        m_wordToShow.clear();
        if (row >= 0) {
            m_list->setCurrentIndex(m_model->index(row));
            m_list->scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
        }
    }
}

// One cell a word: wide enough for the widest word of the length and for the lines to revise.
void VocatrixWindow::fitGridToWords()
{
    const QFontMetrics metrics(m_list->font());
    // A row of capital Ws as long as the words gives one of the widest widths a word of that
    // length can take; the italic bad lines may widen it, and the cap of 600 keeps one long line
    // from making the columns too wide.
    int width = metrics.horizontalAdvance(QString(int(shownLength()), QLatin1Char('W')));
    QFont italic = m_list->font();
    italic.setItalic(true);
    for (const QString& text : m_model->shownOtherLines())
        width = std::max(width, QFontMetrics(italic).horizontalAdvance(text));
    m_list->setGridSize(QSize(std::min(width + 14, 600), metrics.height() + 4));
    updateListCaption();
}

void VocatrixWindow::updateListCaption()
{
    const QString prefix = fromUtf8(m_model->prefix());
    const QString name = fileName(shownLength());
    // With a prefix typed, the caption also gives the number of rows that remain after filtering.
    m_listCaption->setText(prefix.isEmpty()
        ? QStringLiteral("Mots de %1").arg(name)
        : QStringLiteral("Mots de %1 qui commencent par %2 : %3").arg(name, prefix)
              .arg(m_model->rowCount()));
}

void VocatrixWindow::typedChanged()
{
    // The folded word is empty when the text holds a sign other than a letter, so the tiles go
    // blank and the prefix filter is cleared; "VOCATRIX" returns only when the field is truly
    // empty.
    const auto folded = foldToTileLetters(trimBlanks(m_typed->text().toStdString()));
    m_tiles->setWord(m_typed->text().isEmpty() ? std::string("VOCATRIX")
                                               : folded.value_or(std::string()));
    m_model->setPrefix(folded.value_or(std::string()));
    fitGridToWords();
}

void VocatrixWindow::say(const QString& text, bool problem)
{
    m_answer->setText(text);
    // Problems show in dark red and other answers in dark blue.
    m_answer->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 225); border-radius: 4px;"
                                           " color: %1;").arg(problem ? "#b00000" : "#002a80"));
}

void VocatrixWindow::searchTyped()
{
    // The checks go in order: empty text, a sign that is not a letter, then a length outside the
    // range. Only a valid word switches the list to its file before the search.
    const std::string typed(trimBlanks(m_typed->text().toStdString()));
    const auto folded = foldToTileLetters(typed);
    if (typed.empty())
        return say(QStringLiteral("Tapez d'abord un mot à chercher."), true);
    if (!folded)
        return say(QStringLiteral("« %1 » contient un signe qui n'est pas une lettre.")
                       .arg(fromUtf8(typed)), true);
    if (!isPlayableWord(*folded))
        return say(QStringLiteral("Un mot du dictionnaire compte de 2 à 15 lettres ; « %1 » en a %2.")
                       .arg(fromUtf8(*folded)).arg(folded->size()), true);
    showLength(folded->size());
    const WordLocation where = m_editor.locate(*folded);
    const QString word = fromUtf8(*folded);
    if (!where.found)
        return say(QStringLiteral("« %1 » n'est pas dans %2. Le bouton « Ajouter » l'y met.")
                       .arg(word, fileName(folded->size())), false);
    say(QStringLiteral("« %1 » est dans %2, ligne %3.").arg(word, fileName(folded->size()))
            .arg(where.line), false);
    // Kept until showLength has the lines; when they are already there, the word is selected right
    // away.
    m_wordToShow = *folded;
    if (m_linesOf == m_shown)
        showLength(m_shown);   // shows it now, else when the lines come
}

void VocatrixWindow::addTyped()
{
    const std::string typed = m_typed->text().toStdString();
    // The editor gets the raw text and checks it itself; its reason is shown as it is when it
    // refuses.
    const AppendResult result = m_editor.add(typed);
    if (!result.ok)
        return say(fromUtf8(result.reason), true);
    const auto word = foldToTileLetters(trimBlanks(typed)).value_or(std::string());
    showLength(word.size());
    // The file is read again with its lines, and searchTyped then marks the new word, which is
    // selected once the lines arrive; the answer is replaced by the addition message.
    reread(word.size());
    searchTyped();
    say(QStringLiteral("« %1 » est ajouté à %2, ligne %3.").arg(fromUtf8(word), fileName(word.size()))
            .arg(m_editor.locate(word).line), false);
}

bool VocatrixWindow::confirmRemoval(const QString& question, const QString& words)
{
    // Custom buttons, with "Annuler" as both the default and the escape button, so Enter or Escape
    // never removes anything.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Retirer des mots"), question,
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(words);
    QPushButton* remove = box.addButton(QStringLiteral("Retirer"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Closing the box counts as the escape button, so it also returns false.
    return box.clickedButton() == remove;
}

void VocatrixWindow::removeSelected()
{
    const std::size_t length = shownLength();
    const std::vector<std::string> words = selectedWords(m_list);
    // The Delete shortcut calls this even when the button is disabled, so each refusal is checked
    // and explained here as well.
    if (isWorking())
        return say(QStringLiteral("Attendez la fin du travail en cours, ou arrêtez-le par « Annuler »."),
                   true);
    if (!m_remove->isEnabled())
        return say(m_fileState->text(), true);
    if (words.empty())
        return say(QStringLiteral("Choisissez d'abord dans la liste les mots à retirer "
                                  "(Ctrl ou Maj pour en prendre plusieurs)."), true);
    const QString question = QStringLiteral("Retirer %1 de %2 ?")
                                 .arg(count(words.size(), "mot", "mots"), fileName(length));
    if (!confirmRemoval(question, shortList(words, QStringLiteral("\n"))))
        return say(QStringLiteral("Rien n'a été retiré."), false);
    const QString caption = QStringLiteral("Retrait de %1 de %2 : %p %")
                                .arg(count(words.size(), "mot", "mots"), fileName(length));
    // The length and the words are captured by value, so changing the shown file while the removal
    // waits does not change what is removed.
    startWork(caption, [this, length, words](WorkCancel& cancel) {
        auto result = std::make_shared<RemoveResult>(m_editor.remove(length, words, &cancel));
        deliver([this, length, result] { showRemoval(length, *result); });
    });
}

void VocatrixWindow::showRemoval(std::size_t length, const RemoveResult& result)
{
    // The file is read again in every case, even after a failure or a cancel, so the counts and
    // the list match the file on disk.
    reread(length);
    if (!result.ok)
        return say(fromUtf8(result.reason), !result.cancelled);
    QStringList text;
    const QString comma = QStringLiteral(", ");
    if (!result.removed.empty())
        text << QStringLiteral("%1 de %2 : %3.")
                    .arg(count(result.removed.size(), "mot retiré", "mots retirés"),
                         fileName(length), shortList(result.removed, comma));
    if (!result.kept.empty())
        text << QStringLiteral("Toujours dans %1, sur une ligne partagée avec d'autres mots : %2. "
                               "Corrigez ces lignes à la main.")
                    .arg(fileName(length), shortList(result.kept, comma));
    if (text.isEmpty())
        text << QStringLiteral("Ces mots n'étaient plus dans %1.").arg(fileName(length));
    say(text.join(QLatin1Char(' ')), !result.kept.empty());
}

void VocatrixWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Smooth scaling softens the stripe pixmap as it is stretched to the window's size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_stripes);
}

}  // namespace tessimo
