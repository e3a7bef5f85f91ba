// A tag list being filled, with the upper-cased form of each entry kept beside it, so that
// adding a value costs one hash look-up instead of a walk over the whole list.
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include "main_window/win_main.h"

class TagIndex {
  public:
    // Indexes the entries the list already holds (as they stand, untrimmed). The list must
    // not change by other means while the index is in use.
    explicit TagIndex(TagList& list);

    // Same outcome as winMain::AddUnique; true when the value was appended.
    bool Add(QStringView value);

    qsizetype Count() const { return mList.size(); }

    // Room for that many more entries, so a long list is not rehashed and regrown as it fills.
    void Reserve(qsizetype more) {
        mKeys.reserve(mKeys.size() + more);
        mList.reserve(mList.size() + more);
    }

  private:
    TagList& mList;
    QSet<QString> mKeys;
};
