// Hands a text to one of the game's C functions as a UTF-8 string in its memory, freed after the
// call; the input, the save menu and the test interface pass their texts through it.
export function withText(Module, text, call) {
  const size = Module.lengthBytesUTF8(text) + 1;
  const at = Module._malloc(size);
  Module.stringToUTF8(text, at, size);
  const result = call(at);
  Module._free(at);
  return result;
}
