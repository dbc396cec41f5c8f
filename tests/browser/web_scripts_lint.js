// The page's scripts keep two rules: nothing patches emscripten's runtime (no assignment to a
// member of FS, MEMFS, IDBFS, Asyncify or PATH: the page uses their documented calls and the
// program's own notices), and no script keeps loose mutable state (no `let` or `var` at its top
// level, nor directly in a top-level function, a part's factory, or a top-level function called
// at once): what changes is held in one named const object.
// Usage: node web_scripts_lint.js <folder>  (its *.js, not below; parsed with Debian's acorn,
// NODE_PATH=/usr/share/nodejs). Prints each offence as "file:line: what" and exits 1 on any.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const acorn = require('acorn');

const RUNTIME = new Set(['FS', 'MEMFS', 'IDBFS', 'Asyncify', 'PATH']);
const REDEFINERS = new Set(['assign', 'defineProperty', 'defineProperties', 'setPrototypeOf']);

// The runtime object an expression is a member of (FS.close, FS['close'].x), or null.
function runtimeRoot(node) {
  let object = node;
  while (object && object.type === 'MemberExpression') object = object.object;
  if (object === node || !object || object.type !== 'Identifier') return null;
  return RUNTIME.has(object.name) ? object.name : null;
}

// Every node below `node`, depth first.
function* nodesOf(node) {
  if (!node || typeof node.type !== 'string') return;
  yield node;
  for (const key of Object.keys(node)) {
    const value = node[key];
    if (Array.isArray(value)) {
      for (const child of value) yield* nodesOf(child);
    } else if (value && typeof value.type === 'string') {
      yield* nodesOf(value);
    }
  }
}

function patches(tree) {
  const found = [];
  for (const node of nodesOf(tree)) {
    let target = null;
    if (node.type === 'AssignmentExpression') target = node.left;
    else if (node.type === 'UpdateExpression') target = node.argument;
    else if (node.type === 'UnaryExpression' && node.operator === 'delete') target = node.argument;
    else if (node.type === 'CallExpression' && node.callee.type === 'MemberExpression' &&
        node.callee.object.type === 'Identifier' && node.callee.object.name === 'Object' &&
        REDEFINERS.has(node.callee.property.name) && node.arguments.length > 0 &&
        node.arguments[0].type === 'Identifier' && RUNTIME.has(node.arguments[0].name)) {
      found.push({ node: node, what: 'changes emscripten\'s ' + node.arguments[0].name });
      continue;
    }
    const root = target && runtimeRoot(target);
    if (root) found.push({ node: node, what: 'patches emscripten\'s ' + root });
  }
  return found;
}

// The function a top-level statement defines or calls at once, if any.
function moduleFunctions(statement) {
  const functions = [];
  const calledAtOnce = (expression) => expression && expression.type === 'CallExpression' &&
    /^(Arrow)?FunctionExpression$/.test(expression.callee.type) ? expression.callee : null;
  if (statement.type === 'FunctionDeclaration') functions.push(statement);
  if (statement.type === 'ExpressionStatement' && calledAtOnce(statement.expression)) {
    functions.push(calledAtOnce(statement.expression));
  }
  if (statement.type === 'VariableDeclaration') {
    for (const declarator of statement.declarations) {
      if (calledAtOnce(declarator.init)) functions.push(calledAtOnce(declarator.init));
    }
  }
  return functions;
}

function looseState(tree) {
  const found = [];
  const check = (statements) => {
    for (const statement of statements) {
      if (statement.type === 'VariableDeclaration' && statement.kind !== 'const') {
        const names = statement.declarations.map((d) => d.id.name || '…').join(', ');
        found.push({ node: statement, what: 'keeps loose state: ' + statement.kind + ' ' + names });
      }
    }
  };
  check(tree.body);
  for (const statement of tree.body) {
    for (const fn of moduleFunctions(statement)) {
      if (fn.body.type === 'BlockStatement') check(fn.body.body);
    }
  }
  return found;
}

const folder = process.argv[2];
let offences = 0;
for (const name of fs.readdirSync(folder).filter((n) => n.endsWith('.js')).sort()) {
  const file = path.join(folder, name);
  const tree = acorn.parse(fs.readFileSync(file, 'utf8'),
    { ecmaVersion: 'latest', sourceType: 'script', locations: true });
  for (const offence of patches(tree).concat(looseState(tree))) {
    console.log(name + ':' + offence.node.loc.start.line + ': ' + offence.what);
    offences += 1;
  }
}
process.exit(offences === 0 ? 0 : 1);
