/// The question before the monster or item editor deletes a row or inserts
/// one: "Yes" and "No" under one caption on the bottom rows, a click between
/// the two buttons answering No.
#pragma once

#include "core/context.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor {

/// Draws the two buttons under the question the caller printed and waits
/// for the answer; true for Yes.
bool confirmRowChange(Context& ctx, ui::YesNoKeys keys);

}  // namespace tarno::editor
