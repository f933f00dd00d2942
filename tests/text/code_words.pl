#!/usr/bin/perl
# No source file outside the language files holds player-facing Han or Spanish text:
# a string literal with a Han character or a Spanish letter (á é í ó ú ñ ü ¿ ¡) must sit
# in a log call, or its file must be on the allow-list with a reason.
# Usage: code_words.pl SOURCE_DIR ALLOW_LIST
use strict;
use warnings;
use utf8;
use File::Find;
binmode(STDOUT, ':encoding(UTF-8)');

my ($root, $allowFile) = @ARGV;
my %allowed;
open(my $list, '<:encoding(UTF-8)', $allowFile) or die "$allowFile: $!";
while (<$list>) {
  next if /^\s*(#|$)/;
  my ($path, $reason) = /^(\S+)\s+(\S.*)$/ or die "$allowFile:$.: a path and its reason\n";
  $allowed{$path} = 1;
}
close($list);

my @files;
for my $dir (qw(app core engine game sdk studio tools ui)) {
  find(sub { push @files, $File::Find::name if /\.(cpp|h)$/ }, "$root/$dir") if -d "$root/$dir";
}

my $found = 0;
for my $file (sort @files) {
  (my $rel = $file) =~ s{^\Q$root\E/}{};
  next if $allowed{$rel};
  open(my $in, '<:encoding(UTF-8)', $file) or die "$file: $!";
  local $/;
  my $code = <$in>;
  close($in);
  # Comments out, keeping line breaks so line numbers stay right; string literals stay.
  $code =~ s{("(?:\\.|[^"\\\n])*")|//[^\n]*|/\*.*?\*/}{defined $1 ? $1 : ($& =~ tr/\n//cdr)}gse;
  # The same with every literal's contents blanked, to find statement ends in.
  (my $blank = $code) =~ s{"((?:\\.|[^"\\\n])*)"}{'"' . ('x' x length($1)) . '"'}ge;
  while ($code =~ /"((?:\\.|[^"\\\n])*)"/g) {
    my ($text, $end) = ($1, pos($code));
    next unless $text =~ /[\p{Han}áéíóúñüÁÉÍÓÚÑÜ¿¡]/;
    # The statement this literal is part of: a log call says so.
    my $start = substr($blank, 0, $end);
    $start =~ s/.*[;{}]//s;
    next if $start =~ /\bLog::(Info|Warning|Error|Debug)\s*\(/;
    my $line = 1 + (substr($code, 0, $end) =~ tr/\n//);
    print "$rel:$line: \"$text\"\n";
    $found = 1;
  }
}
print "player-facing Han or Spanish text in code: move it into assets/Lang/*\n" if $found;
exit $found;
