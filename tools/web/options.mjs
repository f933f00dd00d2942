// Command-line options of the web tools: `--name value` pairs and nothing else; any
// other word ends the tool with status 2, naming the word and the options it knows.
export function parseOptions(argv, tool, usage) {
  const out = {};
  for (let i = 0; i < argv.length; i += 2) {
    const m = /^--([a-z-]+)$/.exec(argv[i]);
    if (!m || i + 1 >= argv.length) {
      console.error(`${tool}: unknown option '${argv[i]}' (${usage})`);
      process.exit(2);
    }
    out[m[1]] = argv[i + 1];
  }
  return out;
}
