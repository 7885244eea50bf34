#!/usr/bin/env bash
# Lists the mutable variables of static storage in src/ (namespace scope, static members, function
# statics, thread_locals) whose declaration is not commented as process-wide or per thread: a run's
# state belongs to its World (World::Service), and whatever is truly the program's says why where it
# is declared. Exits 1 when it lists any.
#
#   scripts/process-wide.sh [SRC_DIR]     (default: the repository's src/)
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# Declarations at function, class or namespace scope marked static or thread_local, and definitions
# at column 0 (namespace scope: the code does not indent inside namespaces) that are not constants.
storage='^\s*(inline\s+)?(static|thread_local)(\s+inline)?\s+(?!constexpr\b|const\b)[^(;]*?[A-Za-z_]\w*\s*(=|\{|;)'
# Shader sources in raw strings (`uniform vec3 u_camera;`) are left out by their first word.
global='^(?!(using|class|struct|enum|namespace|template|typedef|extern|return|static_assert|constexpr|const|inline\s+constexpr|friend|uniform|in|out|precision)\b)[A-Za-z_][\w:<>, *&]*[\s*&]+[A-Za-z_][\w:]*\s*(=[^=].*|\{.*\})?;\s*$'

grep -rnP --include='*.h' --include='*.cpp' "($storage)|($global)" "$src" |
  while IFS=: read -r file line text; do
    # The comment block right above the declaration (and above the declarations it heads), or the
    # line itself, must say so.
    if ! awk -v n="$line" 'NR < n - 6 { next }
         NR < n { if ($0 ~ /^[ \t]*\/\//) block = block $0
                  else if ($0 !~ /^[ \t]*(inline[ \t]+)?(static|thread_local)[ \t]/) block = ""
                  next }
         NR == n { exit (tolower(block $0) ~ /process-wide|per thread/) ? 0 : 1 }' "$file"; then
      echo "$file:$line: $(echo "$text" | sed 's/^\s*//')"
    fi
  done | sort | { ! grep .; }
