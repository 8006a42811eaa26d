package com.sdk.vendrill;

/**
 * Test double of the ad SDK's rewarded-ad class: its native methods are bound by the JVM
 * to the game library's exported callbacks, by name.
 */
public final class VendrillRewardedAdmob {
    static {
        // The test names the game library it runs against.
        String library = System.getProperty("lumbrisk.library");
        if (library != null) System.load(library);
    }

    private VendrillRewardedAdmob() {}

    static native void VendrillOnRewardADLoaded();

    static native void VendrillOnRewardAdFailedToLoad();

    static native void VendrillOnUserEarnedReward();

    /** Reports as the SDK does, in this order: loaded, failed to load, earned. */
    public static void reportAll() {
        VendrillOnRewardADLoaded();
        VendrillOnRewardAdFailedToLoad();
        VendrillOnUserEarnedReward();
    }

    /** The same reports from a thread of the SDK's own, as on a device; waits for it. */
    public static void reportAllFromOwnThread() throws InterruptedException {
        Thread sdk = new Thread(VendrillRewardedAdmob::reportAll, "ad-sdk");
        sdk.start();
        sdk.join();
    }
}
