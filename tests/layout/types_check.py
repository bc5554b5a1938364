#!/usr/bin/env python3
"""One definition per type name: no struct, class, union, enum, using alias
or typedef at namespace scope (outside an anonymous namespace) is defined in
two places. Two such definitions linked into one program break the one
definition rule silently: the linker keeps one body of an inline function and
gives it the other type's layout.

The product's folders form one program with each face, so a name is defined
once among all of them. The tests, fuzzers and benchmarks link the product
too: their names never repeat a product name, and, since one test program
gathers files from several folders, never one another's either."""
import os, re, sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
os.chdir(root)

product = ['zahlen', 'tables', 'calc', 'formular', 'datei', 'uebung', 'ui', 'app', 'web/binding', 'nachweis']
beside = ['tests', 'fuzz', 'bench']

token = re.compile(r'[A-Za-z_]\w*|::|\[\[|\]\]|\S')
keyword = {'struct', 'class', 'union', 'enum'}


def separator(text, i):
  """Whether the quote at i separates digits, as in 1'000'000."""
  j = i
  while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_.'"):
    j -= 1
  return j < i and text[j].isdigit()


def code_of(text):
  """The text without comments, literals and preprocessor lines; newlines kept."""
  out, i, n = [], 0, len(text)
  while i < n:
    c = text[i]
    if text.startswith('//', i):
      j = text.find('\n', i)
      i = n if j < 0 else j
    elif text.startswith('/*', i):
      j = text.find('*/', i + 2)
      j = n if j < 0 else j + 2
      out.append('\n' * text.count('\n', i, j))
      i = j
    elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
      k = text.find('(', i)
      end = ')' + text[i + 2:k] + '"'
      j = text.find(end, k)
      j = n if j < 0 else j + len(end)
      out.append(' ""' + '\n' * text.count('\n', i, j))
      i = j
    elif c == '"' or (c == "'" and not separator(text, i)):
      j = i + 1
      while j < n and text[j] != c:
        j += 2 if text[j] == '\\' else 1
      out.append(' 0 ')
      i = j + 1
    elif c == '#' and text[text.rfind('\n', 0, i) + 1:i].strip() == '':
      j = i
      while True:
        k = text.find('\n', j)
        if k < 0:
          j = n
          break
        if text[k - 1] != '\\':
          j = k
          break
        j = k + 1
      out.append('\n' * text.count('\n', i, j))
      i = j
    else:
      out.append(c)
      i += 1
  return ''.join(out)


def skip_angles(tokens, i):
  """The index after the balanced <...> starting at tokens[i]."""
  depth = 0
  while i < len(tokens):
    if tokens[i] == '<':
      depth += 1
    elif tokens[i] == '>':
      depth -= 1
      if depth == 0:
        return i + 1
    i += 1
  return i


def head(statement):
  """The statement without its leading template<...>, attributes and export."""
  i = 0
  while i < len(statement):
    if statement[i] == 'template' and i + 1 < len(statement) and statement[i + 1] == '<':
      i = skip_angles(statement, i + 1)
    elif statement[i] == '[[':
      while i < len(statement) and statement[i] != ']]':
        i += 1
      i += 1
    elif statement[i] in ('export', 'inline'):
      i += 1
    else:
      break
  return statement[i:]


def class_name(statement):
  """The name a class head defines, or None (anonymous, specialisation, nested out of line)."""
  s = head(statement)
  if not s or s[0] not in keyword:
    return None
  i = 1
  if s[0] == 'enum' and i < len(s) and s[i] in ('class', 'struct'):
    i += 1
  while i < len(s) and s[i] in ('[[', 'alignas'):
    if s[i] == '[[':
      while i < len(s) and s[i] != ']]':
        i += 1
      i += 1
    else:
      i += 1
      depth = 0
      while i < len(s):
        depth += {'(': 1, ')': -1}.get(s[i], 0)
        i += 1
        if depth == 0:
          break
  if i >= len(s) or not re.match(r'[A-Za-z_]', s[i]):
    return None
  name = s[i]
  after = s[i + 1] if i + 1 < len(s) else '{'
  if after in ('<', '::'):
    return None
  if '(' in s or '=' in s:
    return None
  return name


def definitions(path):
  """(qualified name, line) of every type defined at namespace scope in path."""
  text = code_of(open(path, encoding='utf-8').read())
  found = []
  scopes = []  # 'ns:<name>', 'anon', 'class', 'other'
  statement, lines = [], []
  typedef_after = None  # the statement of a 'typedef struct {...} Name;' whose body is open
  line = 1

  def at_namespace():
    return all(s.startswith('ns:') for s in scopes)

  def qualified(name):
    return '::'.join([s[3:] for s in scopes if s[3:]] + [name])

  for m in re.finditer(r'\n|' + token.pattern, text):
    t = m.group()
    if t == '\n':
      line += 1
      continue
    if t == '{':
      s = head(statement)
      if s and s[0] == 'namespace':
        names = [x for x in s[1:] if x not in ('::', 'inline')]
        scopes.append('ns:' + '::'.join(names) if names else 'anon')
      elif s and s[0] == 'extern':
        scopes.append('ns:')
      elif (name := class_name(statement)) is not None or (s and s[0] in keyword and '(' not in s and '=' not in s):
        if name is not None and at_namespace():
          found.append((qualified(name), lines[0] if lines else line))
        if s and s[0] == 'typedef':
          typedef_after = (len(scopes), statement[:])
        scopes.append('class')
      elif s and s[0] == 'typedef' and '(' not in s:
        typedef_after = (len(scopes), statement[:])
        scopes.append('class')
      else:
        scopes.append('other')
      statement, lines = [], []
    elif t == '}':
      if scopes:
        scopes.pop()
      statement, lines = [], []
      if typedef_after and typedef_after[0] == len(scopes):
        statement = typedef_after[1] + ['{', '}']
        lines = [line]
        typedef_after = None
    elif t == ';':
      s = head(statement)
      if at_namespace() and s:
        if s[0] == 'using' and len(s) > 2 and s[2] == '=' and s[1] != 'namespace':
          found.append((qualified(s[1]), lines[0]))
        elif s[0] == 'typedef':
          if '(' in s and '*' in s:
            name = s[s.index('*') + 1]
          else:
            cut = s.index('[') if '[' in s else len(s)
            name = s[cut - 1]
          if re.match(r'[A-Za-z_]', name):
            found.append((qualified(name), lines[0]))
      statement, lines = [], []
    else:
      statement.append(t)
      lines.append(line)
  return found


def sources(tops):
  for top in tops:
    for dirpath, dirs, names in os.walk(top):
      dirs.sort()
      for name in sorted(names):
        if name.endswith(('.h', '.hpp', '.cpp', '.cc')):
          yield os.path.join(dirpath, name)


def defined(tops):
  where = {}
  for path in sources(tops):
    # Alternatives under #if in one file are one definition; a real second
    # one in the same file is the compiler's to find.
    for name, line in dict(reversed(definitions(path))).items():
      where.setdefault(name, []).append(f'{path}:{line}')
  return where


ours, theirs = defined(product), defined(beside)
faults = []
for name, places in sorted(ours.items()):
  if len(places) > 1:
    faults.append(f'{name} is defined {len(places)} times: {", ".join(places)}')
for name, places in sorted(theirs.items()):
  if name in ours:
    faults.append(f'{name} of {", ".join(places)} is also the product\'s {", ".join(ours[name])}')
  elif len(places) > 1:
    faults.append(f'{name} is defined {len(places)} times: {", ".join(places)}')

for fault in faults:
  print(fault)
print(f'{len(ours)} product and {len(theirs)} test, fuzz and bench type names checked, {len(faults)} faults')
sys.exit(1 if faults else 0)
