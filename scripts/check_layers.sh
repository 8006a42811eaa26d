#!/usr/bin/env bash
# Holds every include to the layers, bottom up:
#   engine <- bridge <- app <- screens <- kit (levels/common) <- the houses (levels/<house>)
#   <- the level table (levels/*.cpp) <- player <- tools
# The renderer (render/) stands beside the engine: it includes only the engine's public
# headers (eng/), and only the tools and the draw bench (bench/draw/) include it.
# A file may include its own layer and the layers below it, never one above, and never a
# sibling: one house does not include another, nor do the engine's tests or the benchmark
# include more than the engine. An include without a layer's folder is the file's own
# folder's; one that climbs out with ".." is refused. Prints each include that breaks the
# order, with its file and line, and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sets rank and name to the layer of a file or include path; name is empty outside the layers.
layer_of() {
    rank=0 name=""
    case "$1" in
        eng/* | engine/*) rank=0 name=engine ;;
        render/*) rank=1 name=render ;;
        bridge/*) rank=1 name=bridge ;;
        tests/engine/*) rank=1 name=engine_tests ;;
        bench/draw/*) rank=8 name=draw_bench ;;
        bench/*) rank=1 name=bench ;;
        app/*) rank=2 name=app ;;
        screens/*) rank=3 name=screens ;;
        levels/common/*) rank=4 name=kit ;;
        levels/*/*)
            name=${1#levels/}
            rank=5 name=${name%%/*}
            ;;
        levels/*) rank=6 name=level_table ;;
        player/*) rank=7 name=player ;;
        tools/*) rank=8 name=tools ;;
    esac
}

faults=0
while IFS=: read -r file line text; do
    [[ $text =~ \"([^\"]*)\" ]] && include=${BASH_REMATCH[1]}
    if [[ $include == *..* ]]; then
        echo "check_layers: $file:$line includes \"$include\": climbs out of its folder; name the layer's folder instead"
        faults=$((faults + 1))
        continue
    fi
    layer_of "$include"
    [[ -z $name ]] && continue  # the file's own folder
    to_rank=$rank to_name=$name
    layer_of "$file"
    from_rank=$rank from_name=$name
    if [[ $from_name == render && $include == engine/* ]]; then
        echo "check_layers: $file:$line includes \"$include\": the renderer may include only the engine's public headers (eng/)"
        faults=$((faults + 1))
    elif [[ $to_name == render && $from_name != render && $from_name != tools && $from_name != draw_bench ]]; then
        echo "check_layers: $file:$line includes \"$include\": only the tools and the draw bench include the renderer"
        faults=$((faults + 1))
    elif ((to_rank > from_rank)) || { ((to_rank == from_rank)) && [[ $to_name != "$from_name" ]]; }; then
        echo "check_layers: $file:$line includes \"$include\": $from_name may not include $to_name (only layers below it)"
        faults=$((faults + 1))
    fi
done < <(find engine render bridge app screens levels player tools bench tests/engine \
              \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
         xargs -0 grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"')

if ((faults)); then
    echo "check_layers: $faults include(s) against the layer order"
    exit 1
fi
echo "check_layers: every include keeps to the layer order"
