#pragma once

#include "platform/engine/RowTemplate.h"

namespace orvane {

/// How a family's widget is given its entry, such as &EmoticonDisplayUI::SetEmoticon.
template <class Cell, class Info>
using CellSetter = void (Cell::*)(const Info*);

/// Gives the row's cells the entries in order and hides the cells left over. Returns the filled
/// ones.
template <class Cell, class Info>
QList<Cell*> FillRow(QQuickItem* row, const QList<const Info*>& entries,
                     CellSetter<Cell, Info> set) {
    const QList<Cell*> cells = FindInChildren<Cell>(row);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < entries.size());
        if (i < entries.size()) (cells[i]->*set)(entries[i]);
    }
    return cells.mid(0, entries.size());
}

/// Clones as many rows as the entries need. With `perRow`, a row takes no more than that many.
template <class Cell, class Info>
QList<Cell*> FillGrid(RowTemplate* rowRef, const QList<const Info*>& entries,
                      CellSetter<Cell, Info> set, qsizetype perRow = -1) {
    QList<Cell*> cells;
    while (cells.size() < entries.size()) {
        const QList<Cell*> row = FillRow(rowRef->Clone(), entries.mid(cells.size(), perRow), set);
        if (row.isEmpty()) break;
        cells.append(row);
    }
    return cells;
}

/// Has each cell report its presses to the owner.
template <class Cell, class Owner>
void ReportPresses(const QList<Cell*>& cells, Owner* owner, void (Owner::*pressed)(Cell*)) {
    for (Cell* cell : cells) {
        cell->OnPressed.Subscribe(owner, [=] { (owner->*pressed)(cell); });
    }
}

}  // namespace orvane
