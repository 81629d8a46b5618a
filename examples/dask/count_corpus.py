#!/usr/bin/env python3
"""Counts the letters of a corpus of many files on a Dask cluster.

Each file is one task: a worker runs `tallywick --report --format json` on it
and hands the report back; the reports are then added with `tallywick --sum`
here, and the same sum is made in Python as a check on it. The files must be
readable at the same path on every worker (a shared file system), and every
worker needs tallywick. Each run of tallywick costs its start, some tens of
milliseconds: over many small files, --files-per-task N gives each task N
files, counted in one run.

    count_corpus.py [--scheduler ADDRESS] [--tallywick PROGRAM]
                    [--format text|json|csv] [--letters az|all|folded]
                    [--files-per-task N] PATH...

A PATH that is a folder stands for every file beneath it. Without
--scheduler, a local cluster is started on this machine: a scheduler and two
workers, on loopback. Without --tallywick, the program is looked for on the
PATH, then in the build beside this example (build/app/tallywick).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

from dask.distributed import Client, LocalCluster


def corpus_files(paths):
    """Every file the paths name, folders walked, in a stable order."""
    files = []
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                files.extend(os.path.join(folder, name) for name in names)
        else:
            files.append(path)
    return sorted(os.path.abspath(file) for file in files)


def report_of(paths, tallywick, letters):
    """Runs on a worker: the JSON report of its files, counted together."""
    done = subprocess.run(
        [tallywick, "--report", "--format", "json", "--letters", letters, "--", *paths],
        capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.decode(errors="replace").strip())
    return done.stdout.decode()


def python_sum(reports):
    """The figures `tallywick --sum` adds, added here from the parsed reports."""
    total = {"characters": 0, "letters": 0, "counts": {}, "otherLetters": {}, "pairs": {}}
    for text in reports:
        report = json.loads(text)
        total["characters"] += report["characters"]
        total["letters"] += report["letters"]
        for member in ("counts", "otherLetters", "pairs"):
            for key, count in report.get(member, {}).items():
                total[member][key] = total[member].get(key, 0) + count
    return total


def agrees(total, summed):
    """Whether tallywick's summed report holds the figures added in Python."""
    pairs = {key: count for key, count in total["pairs"].items() if count}
    others = {key: count for key, count in total["otherLetters"].items() if count}
    return (summed["characters"] == total["characters"]
            and summed["letters"] == total["letters"]
            and summed["counts"] == total["counts"]
            and summed.get("otherLetters", {}) == others
            and summed["pairs"] == pairs)


def find_tallywick():
    """tallywick on the PATH, else the one built beside this example, else None."""
    found = shutil.which("tallywick")
    if found:
        return found
    built = Path(__file__).resolve().parents[2] / "build" / "app" / "tallywick"
    return str(built) if os.access(built, os.X_OK) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--tallywick", help="the program, here and on the workers "
                        "(default: tallywick on the PATH, else the build beside this example)")
    parser.add_argument("--format", default="text", choices=["text", "json", "csv"])
    parser.add_argument("--letters", default="az", choices=["az", "all", "folded"])
    parser.add_argument("--files-per-task", type=int, default=1, metavar="N",
                        help="files counted by one run of tallywick (default 1)")
    parser.add_argument("paths", nargs="+")
    arguments = parser.parse_args()

    if arguments.tallywick is None:
        arguments.tallywick = find_tallywick()
        if arguments.tallywick is None:
            sys.exit("count_corpus.py: tallywick is neither on the PATH nor built beside this "
                     "example; give it with --tallywick PATH")
    elif shutil.which(arguments.tallywick) is None:
        sys.exit(f"count_corpus.py: {arguments.tallywick} is no program that runs here; give "
                 "tallywick with --tallywick PATH")
    files = corpus_files(arguments.paths)
    if not files:
        sys.exit("count_corpus.py: no files to count")
    if arguments.files_per_task < 1:
        sys.exit("count_corpus.py: --files-per-task must be 1 or more")
    step = arguments.files_per_task
    batches = [files[at:at + step] for at in range(0, len(files), step)]
    if arguments.scheduler:
        client = Client(arguments.scheduler)
    else:
        cluster = LocalCluster(n_workers=2, threads_per_worker=1, host="127.0.0.1",
                               dashboard_address=None)
        client = Client(cluster)
    with client:
        tasks = client.map(report_of, batches, tallywick=arguments.tallywick,
                           letters=arguments.letters)
        reports = client.gather(tasks)

    # One text of every report, one after another, as --sum takes them.
    gathered = "".join(reports).encode()
    summed = subprocess.run([arguments.tallywick, "--sum", "--format", "json"], input=gathered,
                            capture_output=True, check=True).stdout
    if not agrees(python_sum(reports), json.loads(summed)):
        sys.exit("count_corpus.py: tallywick --sum and the sum in Python differ")
    output = subprocess.run([arguments.tallywick, "--sum", "--format", arguments.format],
                            input=gathered, capture_output=True, check=True).stdout
    sys.stdout.buffer.write(output)


if __name__ == "__main__":
    main()
