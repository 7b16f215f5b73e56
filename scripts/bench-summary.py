#!/usr/bin/env python3
"""bench-summary.py JSON...: one line per figure the project has an aim for.

Reads the JSON reports of the benchmark executables (--benchmark_out) and
prints each aimed figure with its aim and whether this run met it. A figure
whose benchmark did not run is said to be missing, never guessed.
"""
import json
import sys

# Times in milliseconds, sizes in bytes.
# (label, figure, aim): a figure is ("time", name), ("counter", name, key),
# ("beyond", name, other: name's time minus other's) or ("ratio", a, b).
AIMS = [
    ("drop of 1,000 selected controls", ("time", "DropOfSelection/1000"), 30),
    ("read a 10,000-component form, painted", ("time", "ReadBigFormIntoShownForm/10000"), 150),
    ("read a 1,000-component form, painted", ("time", "ReadBigFormIntoShownForm/1000"), 15),
    ("  read, 1,000 to 10,000 (times)",
     ("ratio", ("time", "ReadBigFormIntoShownForm/10000"), ("time", "ReadBigFormIntoShownForm/1000")), 11),
    ("create 10,000 windowed controls, painted",
     ("counter", "CreateAndDestroyControls/windowed_free_each/10000", "create_ms"), 100),
    ("  create, 1,000 to 10,000 (times)",
     ("ratio", ("counter", "CreateAndDestroyControls/windowed_free_each/10000", "create_ms"),
      ("counter", "CreateAndDestroyControls/windowed_free_each/1000", "create_ms")), 11),
    ("free 10,000 windowed controls one by one",
     ("counter", "CreateAndDestroyControls/windowed_free_each/10000", "destroy_ms"), 100),
    ("  free one by one, 1,000 to 10,000 (times)",
     ("ratio", ("counter", "CreateAndDestroyControls/windowed_free_each/10000", "destroy_ms"),
      ("counter", "CreateAndDestroyControls/windowed_free_each/1000", "destroy_ms")), 11),
    ("one TButton with its window, bytes",
     ("counter", "ButtonMemory/with_window/1000", "bytes_per_button"), 1024),
    ("full repaint of 1,000 controls", ("time", "FullRepaintOfThousandControls"), 8),
    ("mouse move dragging 1,000 selected", ("time", "MouseMoveDuringDrag/1000"), 1),
    ("mouse move with guides among 1,000", ("time", "MouseMoveWithGuides/1000"), 1),
    ("hit test among 10,000 components", ("time", "HitTestOnTenThousandComponents"), 0.05),
    ("SaveToFile, 10,000 controls", ("time", "SaveToFile/10000"), 50),
    ("LoadFromFile beyond creating them in code",
     ("beyond", "LoadFromFile/10000", "CreateInCode/10000"), 50),
    ("SetFormData beyond creating them in code",
     ("beyond", "SetFormData/10000", "CreateInCode/10000"), 50),
    ("undo's first step with 1,000 controls, bytes",
     ("counter", "UndoMemory/1000/iterations:1", "first_step"), 64 * 1024),
    ("undo's hundred steps, bytes",
     ("counter", "UndoMemory/1000/iterations:1", "hundred_steps"), 8 * 1024 * 1024),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(paths):
    runs = {}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                report = json.load(f)
        except (OSError, ValueError) as error:
            print(f"bench-summary: {path}: {error}", file=sys.stderr)
            continue
        medians = {}
        for run in report.get("benchmarks", []):
            if run.get("run_type", "iteration") == "iteration":
                runs.setdefault(run["name"], run)
            elif run.get("aggregate_name") == "median":
                medians[run["run_name"]] = run
        # With repetitions, the median stands for the figure.
        runs.update(medians)
    return runs


def value(runs, figure):
    kind = figure[0]
    if kind == "time":
        run = runs.get(figure[1])
        return None if run is None else run["real_time"] * TO_MS[run["time_unit"]]
    if kind == "counter":
        run = runs.get(figure[1])
        return None if run is None else run.get(figure[2])
    if kind == "beyond":
        a, b = value(runs, ("time", figure[1])), value(runs, ("time", figure[2]))
        return None if a is None or b is None else a - b
    a, b = value(runs, figure[1]), value(runs, figure[2])
    return None if a is None or not b else a / b


def main(paths):
    runs = load(paths)
    print("== summary: each aimed figure of this run (times in ms, sizes in bytes)")
    for label, figure, aim in AIMS:
        got = value(runs, figure)
        if got is None:
            print(f"{label:48} missing (its benchmark did not run)")
            continue
        verdict = "met" if got <= aim else f"missed by {got / aim:.2f}x"
        print(f"{label:48} {got:12.4g}   aim {aim:<10g} {verdict}")


if __name__ == "__main__":
    main(sys.argv[1:])
