#!/usr/bin/env python3
"""The functions of the program's sources that no entry point reaches.

Reads a build made by list-unreached (every function in a section of its own,
linked with --gc-sections --print-gc-sections) and prints, per source file,
the functions whose code the linker dropped from every binary. A name marked
with ° is named by no test, fuzz target, benchmark or tool; the others are
(or a function of the same name is).
"""
import collections
import os
import re
import subprocess
import sys

build, source, log = sys.argv[1], sys.argv[2], sys.argv[3]
binaries = sys.argv[4:]
outside_program = ('tests/', 'fuzz/', 'bench/', 'tools/')

removed_rx = re.compile(r"removing unused section '\.text\.(?:unlikely\.|startup\.|hot\.|exit\.)?([^']+)' in file '([^']+)'")
removed = collections.defaultdict(set)
with open(log, errors='replace') as lines:
    for line in lines:
        m = removed_rx.search(line)
        if m:
            removed[m.group(1).split('[')[0]].add(m.group(2))

kept = set()
for binary in binaries:
    listing = subprocess.run(['nm', '--defined-only', binary], capture_output=True, text=True, check=True).stdout
    kept.update(parts[2] for parts in (l.split() for l in listing.splitlines()) if len(parts) >= 3)

# Object files by target and name, so that an archive member names its source.
objects = {}
for root, _, files in os.walk(build):
    m = re.search(r'/CMakeFiles/([^/]+)\.dir(/.*)?$', root)
    if not m:
        continue
    folder = os.path.relpath(root, build).split('/CMakeFiles/')[0]
    sub = (m.group(2) or '').lstrip('/')
    for name in files:
        if name.endswith('.o'):
            objects[(m.group(1), name)] = os.path.normpath(os.path.join(folder, sub, name[:-2]))


def source_of(obj):
    m = re.search(r'lib([^/()]+)\.a\(([^)]+)\)$', obj) or re.search(r'CMakeFiles/([^/]+)\.dir/(?:.*/)?([^/]+)$', obj)
    return objects.get((m.group(1), m.group(2))) if m else None


def strip_templates(text):
    out, depth = [], 0
    for ch in text:
        depth += ch == '<'
        if depth == 0 and ch != '>':
            out.append(ch)
        depth -= ch == '>' and depth > 0
    return ''.join(out)


def qualified_name(demangled):
    text = demangled.replace('(anonymous namespace)', '{anonymous}')
    for op, word in (('operator<<', 'operatorSHL'), ('operator->', 'operatorARROW'), ('operator<', 'operatorLT'), ('operator>', 'operatorGT')):
        text = text.replace(op, word)
    return strip_templates(text).split('(')[0].split(' ')[-1]


candidates = {}
for symbol, objs in removed.items():
    if symbol in kept:
        continue
    sources = sorted(s for s in map(source_of, objs) if s)
    if sources and not all(s.startswith(outside_program) for s in sources):
        candidates[symbol] = sources[0]

symbols = list(candidates)
demangled = subprocess.run(['c++filt'], input='\n'.join(symbols), capture_output=True, text=True, check=True).stdout.splitlines()
names = {}
for symbol, text in zip(symbols, demangled):
    name = qualified_name(text.replace('[abi:cxx11]', ''))
    if not name or '{lambda' in text or name.startswith(('std::', '__gnu_cxx::', 'wx', 'nlohmann', '__')):
        continue
    names[name] = candidates[symbol]

# Where else each name is mentioned.
mentions = collections.Counter()
files = subprocess.run(['git', '-C', source, 'ls-files'], capture_output=True, text=True, check=True).stdout.split()
word = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
for path in files:
    if path.startswith(outside_program) and path.endswith(('.cpp', '.h', '.c', '.py')):
        with open(os.path.join(source, path), errors='replace') as text:
            mentions.update(set(word.findall(text.read())))

by_file = collections.defaultdict(lambda: collections.defaultdict(list))
for name, path in names.items():
    scope, _, member = name.rpartition('::')
    mark = '' if mentions[member.lstrip('~')] else '°'
    by_file[path][scope].append(member + mark)
for path in sorted(by_file):
    parts = []
    for scope in sorted(by_file[path]):
        members = ', '.join(sorted(by_file[path][scope]))
        parts.append(f'{scope}::{{{members}}}' if scope else members)
    print(f'{path}: ' + '; '.join(parts))
print(f'{len(names)} functions in {len(by_file)} files', file=sys.stderr)
