/// The item and monster lists: 120 names to a page, in six columns of 20
/// numbered cells that run down the columns, for the editors that let the
/// author click an item or a monster.
///
/// The caller stores the page (0-2) in `pb::kListPage` and draws the
/// page, which covers pixel rows 0-359 and text rows 0-19 only. The
/// editors that pick from a page wait on it with `waitOnListPages`, which
/// draws the page, turns it and draws its buttons.
/// Cell k of page p shows number 120p + k + 1: items by their true name,
/// monsters by the true name of their table row (number − 1).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::editor {

enum class ListKind { Items, Monsters };

inline constexpr int kListPages = 3;
inline constexpr int kCellsPerPage = 120;

/// Draws the page of `pb::kListPage` over whatever the list area held: its
/// frame, then its labels.
void drawListPage(Context& ctx, ListKind kind);

/// The page's frame on a black page: every column's box with the lines
/// between its cells or, given `boxed`, only the cells whose number it
/// accepts, each boxed alone (the rest stays black).
void drawListFrame(Context& ctx, const std::function<bool(int number)>& boxed = {});
/// The numbers and names of the page's cells; without item 1's number on
/// page 0 when `withoutFirstNumber`.
void drawListLabels(Context& ctx, ListKind kind, bool withoutFirstNumber = false);

/// The cell (0-119) under a click: x from 106c + 26 to 106c + 109 and y from
/// 18r to 18r + 17; nothing between the columns or below the page.
std::optional<int> listCellAt(int x, int y);

/// The page after `page`: 0 → 1 → 2 → 0.
int nextListPage(int page);

/// Item 1 painted over the first cell of page 0 in graphics colour 5 and
/// without its cell: the item that cannot be chosen where the dimming asks.
void dimItemOne(Context& ctx);

/// What a paged-list wait offers below its page: the first button ("無し",
/// "戻る", "取り消し"; none on some pages), the button that turns the page,
/// and the column of the note "（キーボード入力はできません）" on row 23
/// (none on some pages). A button answers on its click area, edges
/// included, which may reach past its outline.
struct ListPageButtons {
  std::optional<ui::MenuEntry> first;
  ui::MenuEntry nextPage;
  std::optional<int> noteColumn;
  /// Set for a view of its own in place of the plain page: given the page
  /// to show, it draws the view (the page with what goes with it) and gives
  /// the page it shows, which may be the one it stayed on.
  std::function<int(int page)> drawPage = {};
};

/// The editors' one wait on the list pages. Draws `page` (kept in
/// `pb::kListPage`), the buttons and the note once, then reads clicks only,
/// a key being read and dropped: the first button gives nothing; the page
/// button turns `page` (0 → 1 → 2 → 0) and draws it (through `drawPage`
/// where set, in its place whether drawn or not); a click on a cell
/// gives its number, 120 × page + cell + 1 (for monsters, the table row
/// + 1); any other click, the band below the list included, waits on. The
/// caller clears the prompt area and asks its question before.
std::optional<int> waitOnListPages(Context& ctx, ListKind kind, int& page, const ListPageButtons& buttons);

}  // namespace tarno::editor
