// The whole kit, for the modules in pictures/.

export * from './buttons.mjs';
export * from './glyph.mjs';
export * from './layout.mjs';
export * from './lettering.mjs';
export * from './ornaments.mjs';
export * from './palette.mjs';
export * from './surfaces.mjs';
export * from './svg.mjs';
