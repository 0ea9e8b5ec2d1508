#!/usr/bin/env bash
# Checks that every cell of the shared tables has one name. Outside the cell
# headers (src/data/fields/, src/data/parameter_block.hpp and
# src/data/editor_parameter_block.hpp) no file may subscript a stored table,
# a parameter block or a battle work array with a bare number, nor give a
# cell a name of its own (a file-local constant used as the subscript that
# says which cell of a row).
# Prints each offence with its file and line, and fails when there is one.
#
#   bash scripts/check-cell-names.sh [SRC_DIR]
#
# One Perl process reads every file once: a grep per file and per line took
# most of a minute over the whole tree.
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

exec perl -CSD -Mutf8 -e '
use strict;
use warnings;
use File::Find;

my $src = shift;
my $tables = join "|", qw(
  TermTable SystemSettings ClassTable ClassNames ClassCoefficientParts ClassLevelCoefficients
  RaceTable RaceNames AbilityNames MonsterTable MonsterNames ItemTable ItemNames
  ShopStockInitial SpellTable SpellNames ChestTrapTable ChestTrapNames TreasureRankTable
  FloorEncounterTable FloorEntryRules ScenarioStamp ScenarioPin
  CharacterNames CharacterTable CharacterCounters PartyState ExploredMarks ShopStock
  ResistanceTargets AllFloorsStore FloorFileKeys StoredFloorTexts StoredFloorSettings
  FloorFileState FloorMap FloorSettings FloorTexts FloorTextStrings RoomMarks
  ParameterBlock EditorParameterBlock FilePrefix PartySlotStats MemberState GroupMonster GroupSize
  GroupIdentified GroupStartMonster GroupCounts Initiative MemberLevel);

# A subscript list with one argument that starts with a digit; the arguments
# before it may hold calls of their own (memberRow(t, slot)).
my $bare = qr/\b(?:$tables)\((?:(?:[^();,]|\([^()]*\))*,)*[[:space:]]*[0-9]/;
# A file-local constant with a number: a name a file could give a cell.
my $local = qr/constexpr[[:space:]]+(?:int|double|std::size_t)[[:space:]]+(k[A-Za-z0-9_]+)[[:space:]]*=[[:space:]]*[0-9]+[[:space:]]*;/;

my @files;
find({ no_chdir => 1,
       wanted => sub { push @files, $File::Find::name if -f && /\.(?:cpp|hpp)\z/ } }, $src);

my $failures = 0;
for my $file (sort @files) {
  (my $rel = $file) =~ s{\A\Q$src\E/}{};
  next if $rel =~ m{\Adata/fields/} || $rel eq "data/parameter_block.hpp"
       || $rel eq "data/editor_parameter_block.hpp";
  open my $in, "<", $file or die "$file: $!\n";
  # Comments may speak of a cell by its number.
  my @code = map { s{//.*}{}r } <$in>;
  close $in;
  chomp @code;
  next unless grep { /\b(?:$tables)\(/ } @code;
  my %names;
  for my $n (1 .. @code) {
    my $text = $code[$n - 1];
    next unless $text =~ $bare;
    $text =~ s/\A[[:space:]]+//;
    print STDERR "src/$rel:$n: subscripts a shared table with a bare number: $text\n";
    ++$failures;
  }
  $names{$_} = 1 for map { /$local/g } @code;
  next unless %names;
  my $named = join "|", sort keys %names;
  # The name in the last subscript, the one that says which cell of a row.
  my $last = qr/\b(?:$tables)\((?:[^;(),]*,)*[^;(),]*\b(?:$named)\b[^;(),]*\)/;
  for my $n (1 .. @code) {
    my ($subscript) = $code[$n - 1] =~ /($last)/ or next;
    my ($name) = $subscript =~ /\b($named)\b/;
    print STDERR "src/$rel:$n: gives a cell the local name $name (name it in the cell headers)\n";
    ++$failures;
  }
}

if ($failures > 0) {
  print STDERR "check-cell-names: $failures cell(s) named apart from the cell headers\n";
  exit 1;
}
print "check-cell-names: every shared cell has its one name\n";
' "$src"
