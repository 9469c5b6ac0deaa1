#!/usr/bin/env python3
"""The program's source files whose object no shipped binary links.

Reads a build made by list-unreached: CMake's file API names every target and
the sources it compiles, and the link log (-t -t) names every object file and
archive member each binary took. A library member that no binary pulls in is
never linked, so its functions never show among the dropped sections; this
lists those files, and the program's sources that no target compiles at all.
"""
import collections
import glob
import json
import os
import re
import subprocess
import sys

build, source, log = sys.argv[1], sys.argv[2], sys.argv[3]
outside_program = ('tests/', 'fuzz/', 'bench/', 'tools/')
reply = os.path.join(build, '.cmake', 'api', 'v1', 'reply')
# Generated sources are named below the build folder.
build_prefix = os.path.relpath(os.path.realpath(build), os.path.realpath(source)) + '/'


def read_reply(name):
    with open(os.path.join(reply, name)) as text:
        return json.load(text)


index = read_reply(os.path.basename(sorted(glob.glob(os.path.join(reply, 'index-*.json')))[-1]))
codemodel = read_reply(next(r['jsonFile'] for r in index['objects'] if r['kind'] == 'codemodel'))

# (target, object name) -> source paths (an archive member is named by its
# file name only, so two sources of that name in one library go together);
# archive file name -> target.
objects, archives, compiled = collections.defaultdict(list), {}, collections.defaultdict(list)
for entry in codemodel['configurations'][0]['targets']:
    target = read_reply(entry['jsonFile'])
    if target['type'] == 'STATIC_LIBRARY':
        archives[target['nameOnDisk']] = target['name']
    for src in target.get('sources', []):
        path = src['path']
        if path.startswith(build_prefix):
            path = path[len(build_prefix):]
        if 'compileGroupIndex' not in src or os.path.isabs(path) or path.startswith(outside_program):
            continue
        compiled[path].append(target['name'])
        objects[(target['name'], os.path.basename(path) + '.o')].append(path)

# Lines of the link log: "(lib/libx.a)member.o" or "CMakeFiles/t.dir/dir/file.cpp.o".
member_rx = re.compile(r'^\((?:.*/)?([^/()]+\.a)\)([^/()]+\.o)$')
object_rx = re.compile(r'^\S*CMakeFiles/([^/\s]+)\.dir/(?:\S*/)?([^/\s]+\.o)$')
linked = set()
with open(log, errors='replace') as lines:
    for line in lines:
        line = line.strip()
        m = member_rx.match(line)
        key = (archives.get(m.group(1)), m.group(2)) if m else None
        if not m:
            m = object_rx.match(line)
            key = (m.group(1), m.group(2)) if m else None
        linked.update(objects.get(key, ()))

for path in sorted(set(compiled) - linked):
    print(f'{path}: not linked (compiled for {", ".join(sorted(compiled[path]))})')
files = subprocess.run(['git', '-C', source, 'ls-files', '*.cpp', '*.c'], capture_output=True, text=True, check=True).stdout.split()
orphans = [p for p in files if not p.startswith(outside_program) and p not in compiled]
for path in orphans:
    print(f'{path}: compiled by no target')
print(f'{len(set(compiled) - linked)} source files linked into no binary, {len(orphans)} compiled by no target',
      file=sys.stderr)
