package org.velkor.cpp;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.AccessDeniedException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/**
 * The folder of the save, held by one game at a time: two would overwrite each other's. The lock
 * is the operating system's, so a game that was killed leaves none behind.
 */
record DataDirectory(Path path, FileChannel lockFile) implements AutoCloseable {
    /** Makes the folder if it is missing, and locks it. */
    static DataDirectory claim(String name) throws LaunchException {
        try {
            Path path = Path.of(name).toAbsolutePath();
            if (!Files.isDirectory(path)) Files.createDirectories(path);
            if (!Files.isWritable(path)) throw new AccessDeniedException(name);
            Path lock = path.resolve("lock");
            // Opening a FIFO would wait for a reader for ever.
            if (Files.exists(lock, LinkOption.NOFOLLOW_LINKS) && !Files.isRegularFile(lock)) {
                throw LaunchException.refusal(
                    lock + " is not a regular file: move it away, or give another --data-dir.");
            }
            FileChannel lockFile =
                FileChannel.open(lock, StandardOpenOption.CREATE, StandardOpenOption.WRITE);
            if (lockFile.tryLock() != null) return new DataDirectory(path, lockFile);
            lockFile.close();
        } catch (IOException | InvalidPathException failure) {
            throw LaunchException.refusal("The game cannot write to " + name
                + ": make that possible, or give another --data-dir.");
        }
        throw LaunchException.refusal(
            "Another game is using " + name + ": close it, or give another --data-dir.");
    }

    @Override
    public void close() {
        try {
            lockFile.close();
        } catch (IOException failure) {
            Log.write("error: cannot unlock " + path + ": " + failure.getMessage());
        }
    }
}
