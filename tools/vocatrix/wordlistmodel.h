// The lines of one word file for a list view, filtered by the start of a word: one model row
// per shown line, no widget per word, so the largest file scrolls and filters at once.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "core/words/wordfileeditor.h"

namespace tessimo {

class WordListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int WordRole = Qt::UserRole + 1;   // the line's word, empty for other lines

    explicit WordListModel(QObject* parent = nullptr);

    void setView(WordFileView view);
    const WordFileView& view() const { return m_view; }

    // Shows only the words that start with prefix (tile letters); the other lines only when the
    // prefix is empty.
    void setPrefix(const std::string& prefix);
    const std::string& prefix() const { return m_prefix; }

    int rowOfWord(const std::string& word) const;   // -1 when not shown
    QStringList shownOtherLines() const;             // the texts of shown lines that are no word

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void refilter();

    WordFileView m_view;
    std::string m_prefix;
    std::vector<int> m_shown;   // indices of the shown lines of m_view
};

}  // namespace tessimo
