#!/usr/bin/env python3
"""check-layers.py [ROOT]: checks the layer map (ARCHITECTURE.md) from the includes.

- A layer includes only itself and the layers below it.
- No layer includes a backend (headers or SDL itself) but that backend and
  the test support.
- designer/FDMain.h includes no dialog header, directly or through the
  designer's own headers.

The applications, tests, benchmarks and examples may include anything and are
not checked. Prints one line per offending include (file:line: what is wrong)
and exits with 1 when there is one.
"""

import re
import sys
from pathlib import Path

# Bottom up: folder, layer, the layers it may include besides itself.
LOWER = ["rtl", "classes", "win"]
LAYERS = [
    ("platform/rtl", "rtl", []),
    ("platform/classes", "classes", ["rtl"]),
    ("platform/win", "win", ["rtl", "classes"]),
    ("platform/backend/headless", "headless", LOWER),
    ("platform/backend/sdl", "sdl", LOWER),
    ("platform/vcl", "vcl", LOWER),
    # The designer and its dialogs call each other, as the units of one package.
    ("designer", "designer", LOWER + ["vcl", "dialogs"]),
    ("dialogs", "dialogs", LOWER + ["vcl", "designer"]),
    # The design-time face sits above the designer; no run-time layer includes it.
    ("ide", "ide", LOWER + ["vcl", "designer", "dialogs"]),
    # Test support runs the controls on the headless backend.
    ("testing", "testing", LOWER + ["vcl", "headless"]),
]
BACKENDS = {"headless", "sdl"}
DESIGNER_HEADER = "designer/FDMain.h"

# Include paths are relative to platform/ or to the root (ARCHITECTURE.md, Build).
INCLUDE_ROOTS = ["platform", "."]
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SDL_HEADER = re.compile(r"^\s*#\s*include\s*<(SDL2?/)?SDL[^>]*>")


def layer_of(root, path):
    rel = path.relative_to(root).as_posix()
    for folder, layer, _ in LAYERS:
        if rel.startswith(folder + "/"):
            return layer
    return None


def resolve(root, including, name):
    """The file a quoted include names, or None when it is not in the tree."""
    for base in [including.parent] + [root / r for r in INCLUDE_ROOTS]:
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def includes(root, path):
    """(line number, included name, resolved path or None, is SDL) of a file."""
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = QUOTED.match(line)
        if match:
            yield number, match.group(1), resolve(root, path, match.group(1)), False
        elif SDL_HEADER.match(line):
            yield number, line.strip(), None, True


def check_layers(root):
    faults = []
    for folder, layer, below in LAYERS:
        allowed = set(below) | {layer}
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            where = path.relative_to(root).as_posix()
            for number, name, target, is_sdl in includes(root, path):
                if is_sdl:
                    if layer != "sdl":
                        faults.append(f"{where}:{number}: {name}: only the SDL backend uses SDL")
                    continue
                if target is None:
                    faults.append(f'{where}:{number}: "{name}" is not a file of the tree')
                    continue
                other = layer_of(root, target)
                if other is None or other in allowed:
                    continue
                if other in BACKENDS:
                    why = f"{layer} must not include a backend ({other})"
                else:
                    why = f"{layer} must not include {other} (only {', '.join(sorted(allowed))})"
                faults.append(f'{where}:{number}: "{name}": {why}')
    return faults


def check_designer_header(root):
    """Follows the designer header's includes within the designer's folder."""
    faults = []
    start = root / DESIGNER_HEADER
    if not start.is_file():
        return faults
    seen = set()
    pending = [(start.resolve(), [DESIGNER_HEADER])]
    while pending:
        path, chain = pending.pop()
        if path in seen:
            continue
        seen.add(path)
        for number, name, target, _ in includes(root, path):
            if target is None:
                continue
            other = layer_of(root, target)
            if other == "dialogs":
                via = " (through " + " -> ".join(chain) + ")" if len(chain) > 1 else ""
                where = path.relative_to(root).as_posix()
                faults.append(
                    f'{where}:{number}: "{name}": the designer\'s header includes no dialog{via}'
                )
            elif other == "designer":
                target_rel = target.relative_to(root).as_posix()
                pending.append((target, chain + [target_rel]))
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent).resolve()
    faults = check_layers(root) + check_designer_header(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} include(s) break the layer map (ARCHITECTURE.md)")
        return 1
    print("check-layers: every include keeps to the layer map")
    return 0


if __name__ == "__main__":
    sys.exit(main())
