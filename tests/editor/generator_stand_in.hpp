/// A quick generator for the editor's tests, which the real one's two
/// questions and thirty floors would slow down: a scenario of three empty floors with the default
/// tables of a scenario made by hand and sample adventurers (six in the
/// party for a party of six, one for one adventurer), written through the
/// editor's writers. It asks nothing and meets the hand-over's contract
/// (frame.hpp).
#pragma once

#include "core/context.hpp"
#include "generator/choices.hpp"

namespace tarno::editor {

void generateStandIn(Context& ctx, generator::Mode mode);

}  // namespace tarno::editor
