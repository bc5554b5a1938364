#!/usr/bin/env python3
"""The include rules of the source tree: each floor includes only floors below
it, nothing below the faces includes Qt or a browser's headers, and no header
or folder of the window includes itself through others (no circle)."""
import os, re, sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
os.chdir(root)

# Each floor and the floors it may include, from the bottom.
below = {
    'zahlen': [],
    'tables': ['zahlen'],
    'calc': ['zahlen', 'tables'],
    'nachweis': ['zahlen', 'tables', 'calc'],
    'formular': ['zahlen', 'tables', 'calc', 'nachweis'],
    'datei': ['zahlen', 'tables', 'calc', 'nachweis', 'formular'],
    'uebung': ['zahlen', 'tables', 'calc', 'nachweis', 'formular'],
    'ui/files/io': ['zahlen', 'tables', 'calc', 'nachweis', 'formular', 'datei'],
    'ui': ['zahlen', 'tables', 'calc', 'nachweis', 'formular', 'datei', 'uebung', 'ui/files/io'],
    'web/binding': ['zahlen', 'tables', 'calc', 'nachweis', 'formular', 'datei', 'uebung'],
    'app': ['zahlen', 'tables', 'calc', 'nachweis', 'formular', 'datei', 'uebung', 'ui/files/io', 'ui'],
}
core = ['zahlen', 'tables', 'calc', 'nachweis', 'formular', 'datei', 'uebung']
include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def floor(path):
  return max((f for f in below if path == f or path.startswith(f + '/')), key=len, default=None)


sources = {}
for top in below:
  for dirpath, _, names in os.walk(top):
    for name in names:
      if name.endswith(('.h', '.cpp')):
        path = os.path.join(dirpath, name)
        sources[path] = include.findall(open(path, encoding='utf-8').read())

faults = []
for path, includes in sorted(sources.items()):
  own = floor(path)
  for inc in includes:
    if own in core and (inc.startswith('Q') or inc.startswith('emscripten')):
      faults.append(f'{path}: {inc} is a face\'s header below the faces')
    target = floor(inc)
    if target is None or target == own or (own == 'ui' and target == 'ui'):
      continue
    if target not in below[own]:
      faults.append(f'{path}: includes {inc} from {target}, which is not below {own}')


def circles(graph):
  """Every edge that closes a circle, found by depth-first search."""
  found, state = [], {}
  def visit(node, trail):
    state[node] = 'open'
    for nxt in sorted(graph.get(node, ())):
      if state.get(nxt) == 'open':
        found.append(' -> '.join(trail[trail.index(nxt):] + [nxt]))
      elif nxt not in state:
        visit(nxt, trail + [nxt])
    state[node] = 'done'
  for node in sorted(graph):
    if node not in state:
      visit(node, [node])
  return found


headers = {p: {i for i in inc if i in sources} for p, inc in sources.items() if p.endswith('.h')}
faults += [f'headers include each other: {c}' for c in circles(headers)]

# The pages that act on the whole window (the file handling, the page
# "Übung") hold it by reference, so the window's own header is the one
# include that may point back at the folder that builds them.
window_class = 'ui/window/frm_strangwerk.h'
folders = {}
for path, includes in sources.items():
  if path.startswith('ui/'):
    for inc in includes:
      if inc.startswith('ui/') and inc in sources and inc != window_class:
        a, b = os.path.dirname(path), os.path.dirname(inc)
        if a != b:
          folders.setdefault(a, set()).add(b)
faults += [f'window folders include each other: {c}' for c in circles(folders)]

for fault in faults:
  print(fault)
print(f'{len(sources)} files checked, {len(faults)} faults')
sys.exit(1 if faults else 0)
