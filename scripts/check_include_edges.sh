#!/usr/bin/env bash
# check_include_edges.sh [ROOT]: checks every quoted include of the library's
# folders and of the stand-in against scripts/include_edges.txt. A library
# file may include its own folder, the folders its edges name, formats/ and
# the host interface headers (host/include/host/); the stand-in (host/) may
# include only itself and formats/; formats/ only itself. Prints each edge
# outside the table with the file and line, and fails when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
table="$root/scripts/include_edges.txt"

declare -A allowed=()
folders=()
while read -r from to _; do
  [ -z "$from" ] && continue
  case "$from" in \#*) continue ;; esac
  case " ${folders[*]-} " in *" $from "*) ;; *) folders+=("$from") ;; esac
  if [ -n "${to:-}" ] && [ "${to:0:1}" != "#" ]; then allowed["$from>$to"]=1; fi
done <"$table"

# The folder of a path: the longest table folder that is a prefix of it.
folder_of() {
  local path=$1 best="" f
  for f in "${folders[@]}"; do
    if [[ "$path" == "$f/"* ]] && [ ${#f} -gt ${#best} ]; then best=$f; fi
  done
  if [ -z "$best" ]; then
    case "$path" in
      host/include/*) best=host-interface ;;
      host/*) if [ -f "$root/host/include/$path" ]; then best=host-interface; else best=host; fi ;;
      formats/*) best=formats ;;
    esac
  fi
  printf '%s' "$best"
}

failures=0
refuse() {
  echo "$1:$2: includes \"$3\": edge $4 -> $5 is not in scripts/include_edges.txt" >&2
  failures=$((failures + 1))
}

check_file() {
  local file=$1 from=$2 line target to n
  while IFS=: read -r n line; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
    if [[ "$target" != */* ]]; then continue; fi  # beside the file: its own folder
    to=$(folder_of "$target")
    [ "$to" = "$from" ] && continue
    case "$from" in
      host) [ "$to" = host-interface ] || [ "$to" = formats ] || refuse "$file" "$n" "$target" "$from" "${to:-?}" ;;
      host-interface) [ "$to" = host-interface ] || refuse "$file" "$n" "$target" "$from" "${to:-?}" ;;
      formats) refuse "$file" "$n" "$target" "$from" "${to:-?}" ;;
      *)
        [ "$to" = host-interface ] && continue
        [ "$to" = formats ] && continue
        [ -n "${allowed["$from>$to"]+x}" ] || refuse "$file" "$n" "$target" "$from" "${to:-?}"
        ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$file" || true)
}

cd "$root"
while IFS= read -r file; do
  from=$(folder_of "$file")
  [ -n "$from" ] || continue
  check_file "$file" "$from"
done < <(
  for f in "${folders[@]}" host formats; do
    [ -d "$f" ] && find "$f" -type f \( -name '*.h' -o -name '*.cpp' \)
  done | sort -u
)

if [ "$failures" -ne 0 ]; then
  echo "include edges: $failures outside the table" >&2
  exit 1
fi
echo "include edges: every include follows scripts/include_edges.txt"
